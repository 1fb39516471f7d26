// A scene description built with every component type the game registers.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "startup/GameLauncher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static const bool registered = (Game::GameLauncher::RegisterComponentTypes(), true);
    (void)registered;
    auto built = Engine::TemplateBuilder::ParseScene(Fuzz::Text(data, size), "fuzz.json");
    (void)built;
    return 0;
}
