// The profile document as the game reads and applies it: from the main file,
// or the backup when the main file fails, into the six sections' managers,
// then written back; what is written must read back.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/Platform.h"
#include "profile/controller/ProfileController.h"
#include "profile/converters/JsonConverters.h"
#include "profile/json/JsonDocumentParser.h"
#include "profile/universal/UniversalProfileContainer.h"
#include "profile/TestRecords.h"

using namespace ProfileTests;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static const bool registered = [] {
        UniversalProfileContainer::AddType<ResourceProfile>();
        UniversalProfileContainer::AddType<ResourceRestorableProfile>();
        Engine::Platform::SetDataDirectory(Fuzz::Scratch());
        return true;
    }();
    (void)registered;
    // Main and backup are the two halves around the first NUL byte; without
    // one, both files hold the whole input.
    const std::string_view text = Fuzz::Text(data, size);
    const std::size_t split = text.find('\0');
    const std::string_view main = split == std::string_view::npos ? text : text.substr(0, split);
    const std::string_view backup = split == std::string_view::npos ? text : text.substr(split + 1);
    const std::string directory = Fuzz::Scratch() + "/profile";
    Fuzz::WriteFile(directory + "/profile.json", main);
    Fuzz::WriteFile(directory + "/backup.json", backup);

    Velto::Profile::ProfileController controller;
    controller.Init(Velto::Profile::JsonConverters::GetAllConverters());
    controller.CreateProfileManager<ResourcesManager>();
    controller.CreateProfileManager<LevelsManager>();
    controller.CreateProfileManager<StatsManager>();
    controller.CreateProfileManager<PurchaseManager>();
    controller.CreateProfileManager<UpgradesManager>();
    controller.CreateProfileManager<StageManager>();
    std::string written;
    try {
        written = controller.ProfileData()->ToJsonText(
            Velto::Profile::JsonSerializer(controller.JsonSerializerSettings()));
    } catch (const std::exception&) {
        return 0;  // refused to write (reported as a serializing error); nothing written
    }
    // Every document the game writes, it reads back.
    auto reread = Velto::Profile::ProfileData::FromJson(Velto::Profile::JsonDocumentParser::Parse(written), written);
    (void)reread;
    return 0;
}
