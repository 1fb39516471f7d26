#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;
class FieldReader;

// The one table of component types that scenes and templates are built from:
// type name -> factory + field reader. Modules register their types from an
// explicit start-up function (e.g. RegisterUiComponents()), not from static
// initialisers, which the linker drops for unreferenced objects of a static
// library. Registering the same type under the same name again is harmless.
//
//   ComponentRegistry::Register<NavAgent>("NavAgent", [](NavAgent& a, const FieldReader& f) {
//       f.Read("speed", a.speed);
//       f.Require("target", a.target);   // Handle<SceneObject> from {"ref": "Body/Head"}
//   });
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Reader = std::function<void(Component&, const FieldReader&)>;

    struct Entry {
        std::string typeName;
        const std::type_info* type = nullptr;
        Factory factory;
        Reader reader;  // may be empty: a type without data fields
    };

    // T must be default-constructible. Throws std::logic_error when the name
    // is already taken by another type.
    template <class T>
    static void Register(std::string typeName, std::function<void(T&, const FieldReader&)> reader = {}) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        Reader wrapped;
        if (reader) {
            wrapped = [r = std::move(reader)](Component& c, const FieldReader& f) { r(static_cast<T&>(c), f); };
        }
        Add(std::move(typeName), typeid(T), [] { return std::unique_ptr<Component>(new T()); }, std::move(wrapped));
    }

    // For types that need constructor arguments.
    template <class T>
    static void RegisterWithFactory(std::string typeName, Factory factory,
                                    std::function<void(T&, const FieldReader&)> reader = {}) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        Reader wrapped;
        if (reader) {
            wrapped = [r = std::move(reader)](Component& c, const FieldReader& f) { r(static_cast<T&>(c), f); };
        }
        Add(std::move(typeName), typeid(T), std::move(factory), std::move(wrapped));
    }

    static const Entry* Find(std::string_view typeName);
    static const Entry* Find(const std::type_info& type);
    static bool IsRegistered(std::string_view typeName) { return Find(typeName) != nullptr; }
    // Every registered name, sorted.
    static std::vector<std::string> TypeNames();

private:
    static void Add(std::string typeName, const std::type_info& type, Factory factory, Reader reader);
};

}  // namespace Engine
