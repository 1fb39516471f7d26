// The country look-up's answer, as it arrives from the service.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/Platform.h"
#include "tools/internet/GeoIP.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static const bool placed = (Engine::Platform::SetDataDirectory(Fuzz::Scratch()), true);
    (void)placed;
    Velto::Tools::Internet::GeoIP::ResetForTests();
    Velto::Tools::Internet::GeoIP::ParseResponse(std::string(Fuzz::Text(data, size)));
    return 0;
}
