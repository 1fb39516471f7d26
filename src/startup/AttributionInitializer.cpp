/*
 * Finds the developer key and creates the object that starts the attribution client with it.
 */
#include "startup/AttributionInitializer.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneObject.h"
#include "startup/AttributionCallbacksObject.h"
#include "startup/EditorFlag.h"
#include "startup/sdk/AttributionClient.h"

namespace Game {

std::string AttributionInitializer::DEV_KEY() {
    std::string key = Engine::Platform::Environment(DevKeyEnvironment);
    // A variable that is set but empty counts as missing, so the stored setting is used.
    if (key.empty()) key = Engine::Settings::GetString(DevKeySettingKey);
    return key;
}

void AttributionInitializer::Init() {
    if (EditorFlag::IsEditor()) return;
    auto& object = Engine::SceneObject::Create(Sdk::AttributionClient::SceneObjectName);
    // The preloader later loads the gameplay scene in Single mode; the listener has to outlive
    // that change.
    object.MarkPersistent();
    object.AddComponent<AttributionCallbacksObject>().Activate(DEV_KEY(), APP_ID, IS_DEBUG);
}

}  // namespace Game
