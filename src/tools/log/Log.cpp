/*
 * Formats log lines and, for engine objects, adds where the sender lives. The sender-pointer
 * templates in the header call DescribeSender to extend the message and then Write, where the
 * other overloads arrive too. Describers sit in one static list that is built on first use,
 * starting with the two built-in ones for components and assets. The list has no lock, unlike the
 * line buffer in Write, which exists once per thread.
 */
#include "tools/log/Log.h"

#include <fmt/format.h>

#include <string>

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tools/utils/TransformUtils.h"

namespace Velto::Tools::Log {

namespace {

// Stands in as the key of the asset describer, which is matched by IsAsset and not by a class.
struct DataAssetKey {};

std::string DescribeComponent(const Engine::Object& sender) {
    // The static cast relies on the describer's matcher, which has already confirmed the type with
    // dynamic_cast.
    const auto& component = static_cast<const Engine::Component&>(sender);
    const Engine::Scene* scene = component.GetSceneObject().GetScene();
    const std::string scenePath = scene != nullptr ? scene->Path() : std::string();
    // With the scene path "Main" and the object path "Ui/Hud" this gives "at Main/Ui/Hud" on a new
    // line; without a scene path the slash is left out too.
    return fmt::format("\nat {0}{1}{2}", scenePath, scenePath.empty() ? "" : "/",
                       TransformUtils::GetPath(&component));
}

std::string DescribeDataAsset(const Engine::Object& sender) {
    return fmt::format("\nat {0}", sender.Name());
}

}  // namespace

void Log::Write(Engine::LogLevel level, std::string_view senderName, std::string_view message) {
    // One line buffer per thread, reused, so that logging in the frame loop
    // allocates nothing once the buffer has grown. A line logged while one is
    // being written (by a log sink) gets its own.
    thread_local std::string line;
    thread_local bool writing = false;
    if (writing) {
        Engine::Debug::Write(level, fmt::format("[{0}] {1}", senderName, message));
        return;
    }
    writing = true;
    line.clear();
    line.append("[").append(senderName).append("] ").append(message);
    Engine::Debug::Write(level, line);
    writing = false;
}

void Log::Info(std::string_view senderName, std::string_view message) {
    Write(Engine::LogLevel::Info, senderName, message);
}

void Log::Info(const std::type_info& senderType, std::string_view message) {
    Write(Engine::LogLevel::Info, TypeName::Short(senderType), message);
}

void Log::Warning(std::string_view senderName, std::string_view message) {
    Write(Engine::LogLevel::Warning, senderName, message);
}

void Log::Warning(const std::type_info& senderType, std::string_view message) {
    Write(Engine::LogLevel::Warning, TypeName::Short(senderType), message);
}

void Log::Error(std::string_view senderName, std::string_view message) {
    Write(Engine::LogLevel::Error, senderName, message);
}

void Log::Error(const std::type_info& senderType, std::string_view message) {
    Write(Engine::LogLevel::Error, TypeName::Short(senderType), message);
}

void Log::DescribeSender(const Engine::Object& sender, std::string& message) {
    CheckDescribers();
    // The first match ends the search, so a sender that fits two entries is described by the
    // earlier one. Without a match the message stays as it was.
    for (const DescriberEntry& entry : *_senderDescribersByType) {
        if (entry.matches(sender)) {
            message += entry.describe(sender);
            return;
        }
    }
}

void Log::CheckDescribers() {
    if (_senderDescribersByType) {
        return;
    }
    // The list must exist before the calls below: AddDescriber calls CheckDescribers again, and
    // without this line the two would call each other endlessly.
    _senderDescribersByType.emplace();
    AddDescriber(
        typeid(Engine::Component),
        [](const Engine::Object& sender) {
            // Only derived types match; a plain Engine::Component is left undescribed.
            return typeid(sender) != typeid(Engine::Component) &&
                   dynamic_cast<const Engine::Component*>(&sender) != nullptr;
        },
        &DescribeComponent);
    AddDescriber(
        typeid(DataAssetKey),
        [](const Engine::Object& sender) { return sender.IsAsset() && typeid(sender) != typeid(Engine::Object); },
        &DescribeDataAsset);
}

void Log::AddDescriber(std::type_index type, Matcher matches, DescribeDelegate<> describe) {
    // Registering first creates the map, so the built-in describers keep precedence.
    CheckDescribers();
    // The built-in entries count as well, so registering a describer for Engine::Component itself
    // throws.
    for (const DescriberEntry& entry : *_senderDescribersByType) {
        if (entry.type == type) {
            throw std::invalid_argument(
                fmt::format("A sender describer for type {0} is already registered", TypeName::Demangle(type.name())));
        }
    }
    _senderDescribersByType->push_back({type, std::move(matches), std::move(describe)});
}

void Log::ResetDescribers() {
    // Drops the built-in describers too; CheckDescribers puts them back at the next use.
    _senderDescribersByType.reset();
}

}  // namespace Velto::Tools::Log
