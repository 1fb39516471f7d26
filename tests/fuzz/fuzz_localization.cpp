// A localization table read as the game reads it, and a few look-ups.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "tools/localization/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    using Velto::Tools::Localization::LocalizationManager;
    const std::string directory = Fuzz::Scratch() + "/localization";
    // Init takes a directory, so the input has to be on disk as a table before it is called.
    Fuzz::WriteFile(directory + "/en.json", Fuzz::Text(data, size));
    // The manager is static; without the reset, one input could affect the next.
    LocalizationManager::ResetForTests();
    if (LocalizationManager::Init(directory)) {
        for (const char* term : {"Time/S", "Time/M", "", "Greeting"}) {
            (void)LocalizationManager::GetTranslation(term, true);
        }
    }
    return 0;
}
