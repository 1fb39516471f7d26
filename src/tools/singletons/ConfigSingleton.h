#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace Velto::Tools {

// Loading of configuration assets from "<content>/resources/<Name>.json".
class ConfigAssets {
public:
    static std::string PathFor(const std::string& assetName);
    // The parsed document, or null after logging why (as `senderName`).
    static std::unique_ptr<nlohmann::json> Load(const std::string& assetName, const std::string& senderName);
};

// A configuration asset, loaded on first use from the built-in resources
// folder by T's short class name: class Foo : public ConfigSingleton<Foo>.
// T reads its fields from the document in ReadConfig.
template <class T>
class ConfigSingleton : public Engine::Object {
public:
    // The loaded asset, or nullptr when it is missing or unreadable (the load
    // is tried again on the next call).
    static T* Instance();

    static void ResetInstance() { _instance.reset(); }

    bool IsAsset() const override { return true; }

protected:
    ConfigSingleton() = default;
    virtual void ReadConfig(const nlohmann::json& data) = 0;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Velto::Tools

#include <fmt/format.h>

#include "tools/log/Log.h"

namespace Velto::Tools {

template <class T>
T* ConfigSingleton<T>::Instance() {
    if (_instance) {
        return _instance.get();
    }
    const std::string name = Log::TypeName::Short(typeid(T));
    std::unique_ptr<nlohmann::json> data = ConfigAssets::Load(name, name);
    if (!data) {
        return nullptr;
    }
    std::unique_ptr<T> asset(new T());
    asset->SetName(name);
    try {
        static_cast<ConfigSingleton&>(*asset).ReadConfig(*data);
    } catch (const nlohmann::json::exception& e) {
        Log::Log::Error<T>(fmt::format("Config asset {0} could not be read: {1}", name, e.what()));
        return nullptr;
    }
    _instance = std::move(asset);
    return _instance.get();
}

}  // namespace Velto::Tools
