#pragma once

#include <string>

namespace Game {

// Starts the marketing-attribution service with its callbacks object.
class AttributionInitializer {
public:
    static constexpr const char* APP_ID = "";
    static constexpr bool IS_DEBUG = false;
    // The developer key is an account setting: the environment variable,
    // else the stored setting, else empty. Never logged.
    static constexpr const char* DevKeyEnvironment = "BISTRO_ATTRIBUTION_DEV_KEY";
    static constexpr const char* DevKeySettingKey = "AttributionDevKey";
    static std::string DEV_KEY();

    // Nothing in the editor.
    static void Init();
};

}  // namespace Game
