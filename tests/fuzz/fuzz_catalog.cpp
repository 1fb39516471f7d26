// The asset catalog: read, and every address it lists requested once.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/assets/AssetCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const std::string root = Fuzz::Scratch() + "/assets";
    Fuzz::WriteFile(root + "/catalog.json", Fuzz::Text(data, size));
    Engine::AssetCatalog::ResetForTests();
    Engine::AssetCatalog::SetRoot(root);
    Engine::AssetCatalog::Contains("");
    // The addresses the input spells, if it is an object at all.
    const auto document = nlohmann::json::parse(Fuzz::Text(data, size), nullptr, false);
    if (document.is_object()) {
        int requested = 0;
        for (const auto& [address, entry] : document.items()) {
            if (++requested > 8) break;
            auto handle = Engine::AssetCatalog::LoadAsync(address);
            Engine::AssetCatalog::Poll();
            Engine::AssetCatalog::Release(handle);
        }
    }
    return 0;
}
