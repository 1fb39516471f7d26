#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "profile/controller/ProfileData.h"
#include "profile/controller/ProfileManager.h"
#include "profile/controller/ProfileRecordType.h"
#include "profile/controller/RejectedProfileFiles.h"
#include "profile/json/JsonConverter.h"
#include "profile/json/JsonSerializer.h"
#include "profile/json/JsonSerializerSettings.h"
#include "tools/delegates/CallbackList.h"
#include "tools/log/TypeName.h"
#include "tools/singletons/Singleton.h"

namespace Velto::Tools::Events {
class AppEventsObserver;
}

namespace Velto::Profile {

// Reads the profile once, hands each section to the manager that owns it,
// counts sessions and play time, and writes the document back on request:
// the main file first, then the backup, each replaced atomically.
class ProfileController : public Tools::Singleton<ProfileController> {
public:
    static constexpr std::string_view ProfilesDirectory = "profile";
    static constexpr std::string_view MainProfileFileName = "profile.json";
    static constexpr std::string_view BackupProfileFileName = "backup.json";
    // Larger files are refused unread; a real profile is a few kilobytes.
    static constexpr std::size_t MaxProfileFileBytes = 16u * 1024u * 1024u;

    ProfileController();
    ~ProfileController() override;

    // Adds the converters, reads the document and makes it current, then
    // follows the application's pause notification.
    void Init(const std::vector<std::shared_ptr<JsonConverter>>& jsonConverters = {});

    // The current document; nullptr before one is set.
    Velto::Profile::ProfileData* ProfileData() const { return _profileData.get(); }
    void SetProfileData(std::shared_ptr<Velto::Profile::ProfileData> profileData);

    template <class T>
    std::shared_ptr<T> CreateProfileManager();

    void StartProfileManagers();
    void ResetProfileManagers();

    void Save();
    void SaveAs(const std::string& path);

    // True when the latest Save did not write the main file (nothing of that
    // save is on disk); false before any save.
    bool LastSaveFailed() const { return _lastSaveFailed; }

    bool IsFirstSession() const { return _profileData != nullptr && _profileData->SessionNumber == 1; }
    int SessionNumber() const { return _profileData != nullptr ? _profileData->SessionNumber : 0; }
    float GameTime() const { return _profileData != nullptr ? _profileData->GameTime : 0.0f; }
    int GameTimeInSeconds() const;

    std::string GetProfileDirectory() const;
    std::string GetMainProfileFilePath() const;
    std::string GetBackupProfileFilePath() const;

    // Used to write the document.
    Velto::Profile::JsonSerializerSettings& JsonSerializerSettings() { return _jsonSerializerSettings; }
    // Used to turn a raw section into its typed record.
    const Velto::Profile::JsonSerializer& JsonSerializer() const { return _jsonSerializer; }

    Tools::CallbackList<void(const Velto::Profile::ProfileData&)> ProfileSetEvent;
    Tools::CallbackList<void()> GoingToSerializeProfileEvent;
    Tools::CallbackList<void(const std::string&)> ProfileSerializedEvent;
    Tools::CallbackList<void(const std::exception&)> WriteProfileToFileExceptionEvent;

    // Applied to the file text after reading and before writing; must be its own inverse.
    std::function<std::string(const std::string&)> EncryptOrDecryptFunction;
    // Saves report a write failure without touching the files.
    bool SimulateWriteProfileFail = false;

private:
    std::shared_ptr<Velto::Profile::ProfileData> ReadFromFile();
    // nullptr when the file gave no document; `holdsData` tells whether it
    // had content that was refused (anything but an empty file).
    std::shared_ptr<Velto::Profile::ProfileData> TryReadFile(const std::string& path, bool& holdsData);
    void ApplyProfileToManager(ProfileManager<>& manager);
    // The section converted; `clean` is false when it or a part of it was refused.
    std::shared_ptr<IProfile> ConvertSection(ProfileManager<>& manager, Json raw, bool& clean);
    // The manager's section read from the backup, when the document came from
    // the main file and the backup's section converts cleanly.
    std::shared_ptr<IProfile> SectionFromBackup(ProfileManager<>& manager, const Json& refused);
    void RegisterManager(std::type_index type, const std::shared_ptr<ProfileManager<>>& manager);
    bool Serialize(std::string& text);
    void WriteToFile(const std::string& text);
    bool WriteFile(const std::string& path, const std::string& text, std::string_view failureMessage);

    void StartCountingGameTime();
    void StopCountingGameTime();
    void OnUpdate();
    void OnApplicationPause(bool paused);
    Tools::Events::AppEventsObserver& AppEvents();
    // The observer subscribed to, when it still exists.
    Tools::Events::AppEventsObserver* CurrentAppEvents() const;

    Velto::Profile::JsonSerializerSettings _jsonSerializerSettings;
    Velto::Profile::JsonSerializer _jsonSerializer;
    std::vector<std::pair<std::type_index, std::shared_ptr<ProfileManager<>>>> _profileManagersByType;
    std::shared_ptr<Velto::Profile::ProfileData> _profileData;
    // The file the current document was read from; empty for a new one.
    std::string _sourcePath;
    RejectedProfileFiles _rejectedFiles;
    std::shared_ptr<Velto::Profile::ProfileData> _backupData;
    bool _backupRead = false;
    bool _mainWrittenSinceRead = false;
    bool _lastSaveFailed = false;
    bool _skipFrame = false;
    bool _started = false;

    Tools::Events::AppEventsObserver* _appEvents = nullptr;
    std::uint64_t _updateToken = 0;
    std::uint64_t _pauseToken = 0;
};

template <class T>
std::shared_ptr<T> ProfileController::CreateProfileManager() {
    static_assert(std::is_base_of_v<ProfileManager<>, T>, "Profile managers derive from ProfileManager<TProfile>");
    std::shared_ptr<T> manager;
    {
        ProfileManager<>::ConstructionPermit permit;
        manager = std::make_shared<T>();
    }
    manager->_profileType = &ProfileRecordType::Of<typename T::Record>();
    RegisterManager(typeid(T), manager);
    if (_profileData != nullptr) ApplyProfileToManager(*manager);
    if (_started) manager->Start();
    return manager;
}

}  // namespace Velto::Profile
