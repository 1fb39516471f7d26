#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/reflection/TypeName.h"

namespace Game::Services {

// Static container keyed by type and a string id. Binding an id again
// replaces the instance; instances are not owned.
class DiContainer {
public:
    template <class T>
    static void BindInstance(T* instance) {
        BindInstance<T>(instance, DefaultId);
    }

    template <class T>
    static void BindInstance(T* instance, const std::string& instanceId) {
        Instances()[typeid(T)][instanceId] = instance;
    }

    template <class T>
    static T* GetInstance() {
        return GetInstance<T>(DefaultId);
    }

    // Throws "[DiContainer] No instance with type {1}!" for a type never
    // bound, std::out_of_range for an id its map lacks.
    template <class T>
    static T* GetInstance(const std::string& instanceId) {
        auto it = Instances().find(typeid(T));
        if (it == Instances().end()) {
            throw std::runtime_error(
                fmt::format("[{0}] No instance with type {1}!", "DiContainer", FullTypeName<T>()));
        }
        return static_cast<T*>(it->second.at(instanceId));
    }

    template <class T>
    static void UnbindInstance(T* instance) {
        UnbindInstance<T>(instance, DefaultId);
    }

    // The instance is not compared: the id alone decides.
    template <class T>
    static void UnbindInstance(T* /*instance*/, const std::string& instanceId) {
        auto it = Instances().find(typeid(T));
        if (it != Instances().end()) {
            it->second.erase(instanceId);
        }
    }

private:
    using InstanceMap = std::unordered_map<std::string, void*>;

    static constexpr const char* DefaultId = "";

    static std::unordered_map<std::type_index, InstanceMap>& Instances() {
        static std::unordered_map<std::type_index, InstanceMap> instances;
        return instances;
    }
};

}  // namespace Game::Services
