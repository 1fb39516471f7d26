// A template description (prefabs and effects) built with every component
// type the game registers.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "startup/GameLauncher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static const bool registered = (Game::GameLauncher::RegisterComponentTypes(), true);
    (void)registered;
    auto built = Engine::TemplateBuilder::ParseTemplate(Fuzz::Text(data, size), "fuzz.json");
    if (built.Ok()) {
        auto copy = Engine::TemplateBuilder::Copy(*built.root);
    }
    return 0;
}
