#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/scene/Object.h"
#include "tools/log/TypeName.h"

namespace Velto::Tools::Log {

// Tells where a sender lives; appended to the message of the object forms.
// DescribeDelegate<> takes any engine object, DescribeDelegate<T> a T.
template <class T = Engine::Object>
using DescribeDelegate = std::function<std::string(const T& sender)>;

// The game's one logging facade. A line is "[<sender>] <message>", written
// to the engine's info, warning or error channel.
class Log {
public:
    static void Info(std::string_view senderName, std::string_view message);
    static void Info(const std::type_info& senderType, std::string_view message);
    template <class T>
    static void Info(std::string_view message) { Info(typeid(T), message); }
    template <class T>
        requires std::is_class_v<T>
    static void Info(const T* sender, std::string_view message) { WriteFrom(Engine::LogLevel::Info, sender, message); }

    static void Warning(std::string_view senderName, std::string_view message);
    static void Warning(const std::type_info& senderType, std::string_view message);
    template <class T>
    static void Warning(std::string_view message) { Warning(typeid(T), message); }
    template <class T>
        requires std::is_class_v<T>
    static void Warning(const T* sender, std::string_view message) {
        WriteFrom(Engine::LogLevel::Warning, sender, message);
    }

    static void Error(std::string_view senderName, std::string_view message);
    static void Error(const std::type_info& senderType, std::string_view message);
    template <class T>
    static void Error(std::string_view message) { Error(typeid(T), message); }
    template <class T>
        requires std::is_class_v<T>
    static void Error(const T* sender, std::string_view message) {
        WriteFrom(Engine::LogLevel::Error, sender, message);
    }

    // Adds a describer for senders whose type strictly derives from T. Each
    // type can be registered once; a second registration throws.
    template <class T>
        requires std::is_base_of_v<Engine::Object, T>
    static void RegisterSenderDescriber(DescribeDelegate<T> describer) {
        AddDescriber(
            typeid(T),
            [](const Engine::Object& sender) {
                return typeid(sender) != typeid(T) && dynamic_cast<const T*>(&sender) != nullptr;
            },
            [describer = std::move(describer)](const Engine::Object& sender) {
                return describer(dynamic_cast<const T&>(sender));
            });
    }

    // Forgets every describer but the built-in ones (tests).
    static void ResetDescribers();

private:
    using Matcher = std::function<bool(const Engine::Object&)>;
    struct DescriberEntry {
        std::type_index type;
        Matcher matches;
        DescribeDelegate<> describe;
    };

    static void Write(Engine::LogLevel level, std::string_view senderName, std::string_view message);

    template <class T>
    static void WriteFrom(Engine::LogLevel level, const T* sender, std::string_view message) {
        std::string name;
        if constexpr (std::is_polymorphic_v<T>) {
            name = sender != nullptr ? TypeName::Short(typeid(*sender)) : TypeName::Short(typeid(T));
        } else {
            name = TypeName::Short(typeid(T));
        }
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            if (sender != nullptr) {
                std::string text(message);
                DescribeSender(*sender, text);
                Write(level, name, text);
                return;
            }
        }
        Write(level, name, message);
    }

    static void DescribeSender(const Engine::Object& sender, std::string& message);
    static void CheckDescribers();
    static void AddDescriber(std::type_index type, Matcher matches, DescribeDelegate<> describe);

    // Null until first needed; entries keep their insertion order.
    static inline std::optional<std::vector<DescriberEntry>> _senderDescribersByType;
};

}  // namespace Velto::Tools::Log
