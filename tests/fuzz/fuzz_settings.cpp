// The stored settings file: read, every kind of value asked for, one change
// written back (to a memory file system).
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static const bool placed = (Engine::Platform::SetDataDirectory(Fuzz::Scratch()), true);
    (void)placed;
    Fuzz::WriteFile(Fuzz::Scratch() + "/settings.json", Fuzz::Text(data, size));
    Engine::Settings::Reload();
    for (const char* key : {"GeoCountryCode", "InternetProbeTimeout", "Language", "a"}) {
        (void)Engine::Settings::HasKey(key);
        (void)Engine::Settings::GetInt(key, 1);
        (void)Engine::Settings::GetFloat(key, 1.0f);
        (void)Engine::Settings::GetString(key, "x");
    }
    Engine::Settings::SetString("GeoRegionCode", "CA");
    return 0;
}
