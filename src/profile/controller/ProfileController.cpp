/*
 * Carries the profile document from disk to the managers and back. Init reads the main file or, if
 * that gives no document, the backup; SetProfileData then counts the session, hands out the
 * sections and starts the play-time count. A raw section is converted when its manager first needs
 * it, and the same record is then stored in the document and given to the manager. Refused content
 * is marked so that it is copied aside before a save replaces the file. Play time runs on the
 * application's update event, where a token of 0 means no subscription.
 */
#include "profile/controller/ProfileController.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/platform/DurableFile.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "profile/json/JsonDocumentParser.h"
#include "profile/controller/ProfileUtils.h"
#include "profile/controller/RejectedProfileParts.h"
#include "tools/events/AppEventsObserver.h"
#include "tools/log/Log.h"

namespace Velto::Profile {
namespace {

using Tools::Log::Log;
using Clock = std::chrono::steady_clock;

std::string Milliseconds(Clock::duration duration) {
    return fmt::format("{0:.2f} ms", std::chrono::duration<double, std::milli>(duration).count());
}

// Characters, not bytes: continuation bytes of UTF-8 sequences don't count.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the top bits 10. A two-byte character such as C3 A9 counts once:
        // C3 masks to C0, A9 masks to 80.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Also true for an empty text.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Stops at the type's maximum, because overflowing a signed counter is undefined.
template <class I>
I Incremented(I value) {
    return value == std::numeric_limits<I>::max() ? value : static_cast<I>(value + 1);
}

}  // namespace

ProfileController::ProfileController() = default;

// The observer may be gone before this object, so the subscriptions are removed only if the same
// observer still exists.
ProfileController::~ProfileController() {
    if (Tools::Events::AppEventsObserver* events = CurrentAppEvents()) {
        events->UpdateEvent.Remove(_updateToken);
        events->ApplicationPauseEvent.Remove(_pauseToken);
    }
}

// The converters must be in place before SetProfileData, which may convert sections at once. They
// go both to the settings used for writing and to the serializer used for reading.
void ProfileController::Init(const std::vector<std::shared_ptr<JsonConverter>>& jsonConverters) {
    for (const auto& converter : jsonConverters) {
        if (converter == nullptr) continue;
        _jsonSerializerSettings.Converters.push_back(converter);
        _jsonSerializer.AddConverter(converter);
    }
    SetProfileData(ReadFromFile());
    // AppEvents comes before the token check because it clears the tokens when the observer has
    // changed. The check keeps a repeated Init from subscribing twice.
    auto& events = AppEvents();
    if (_pauseToken == 0) {
        _pauseToken = events.ApplicationPauseEvent.Add(this, &ProfileController::OnApplicationPause);
    }
}

// Replaces the current document; null leaves the controller without one and with the play-time
// count stopped. The session number is raised before managers and listeners see the document, and
// ProfileSetEvent comes last, when the managers already hold their new records.
void ProfileController::SetProfileData(std::shared_ptr<Velto::Profile::ProfileData> profileData) {
    if (_profileData != nullptr) StopCountingGameTime();
    _profileData = std::move(profileData);
    if (_profileData == nullptr) return;
    _profileData->SessionNumber = Incremented(_profileData->SessionNumber);
    Log::Info(this, fmt::format("Set profile version: {0}, session: {1}", _profileData->Version,
                                _profileData->SessionNumber));
    for (const auto& entry : _profileManagersByType) {
        ApplyProfileToManager(*entry.second);
    }
    // Managers already running are started again on the new records.
    if (_started) StartProfileManagers();
    StartCountingGameTime();
    ProfileSetEvent.Invoke(*_profileData);
}

// Allows one manager per type and throws on a second. The vector keeps the order of registration,
// which is also the order in which managers get their sections, start and reset.
void ProfileController::RegisterManager(std::type_index type, const std::shared_ptr<ProfileManager<>>& manager) {
    for (const auto& entry : _profileManagersByType) {
        if (entry.first == type) {
            throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {0}",
                                                    Tools::Log::TypeName::Short(Tools::Log::TypeName::Demangle(type.name()))));
        }
    }
    _profileManagersByType.emplace_back(type, manager);
}

// Needs a current document. The record comes from the first source that works: the section's
// existing record, a clean conversion, the backup's section, whatever part of a refused section
// could still be converted, and finally the manager's default.
void ProfileController::ApplyProfileToManager(ProfileManager<>& manager) {
    auto& sections = _profileData->Profile;
    const std::string name = manager.ProfileName();
    std::shared_ptr<IProfile> candidate;
    const auto it = sections.find(name);
    if (it != sections.end() && it->second.IsRaw()) {
        bool clean = false;
        candidate = ConvertSection(manager, std::as_const(it->second).Raw(), clean);
        if (!clean) {
            // Refused data stays on disk: the file is copied aside before the next save.
            _rejectedFiles.Mark(_sourcePath);
            if (auto fromBackup = SectionFromBackup(manager, std::as_const(it->second).Raw())) {
                candidate = std::move(fromBackup);
            }
        }
        // Storing the typed record in place of the raw data means a later call takes the Record
        // branch and does not convert again.
        if (candidate != nullptr) sections[name] = ProfileSection(candidate, &manager.ProfileType());
    } else if (it != sections.end()) {
        candidate = it->second.Record();
    }
    if (candidate != nullptr) {
        manager.ApplyProfile(candidate);
        return;
    }
    std::shared_ptr<IProfile> created = manager.CreateAndApplyDefaultProfile();
    sections[name] = ProfileSection(created, &manager.ProfileType());
}

// The raw value is taken by copy, so the migration hook can change it while the document's own
// data stays as read. A conversion can succeed and still drop parts; comparing the rejection count
// before and after reveals that, and the result is then returned with clean set to false.
std::shared_ptr<IProfile> ProfileController::ConvertSection(ProfileManager<>& manager, Json raw, bool& clean) {
    const long rejectedBefore = RejectedProfileParts::Count();
    std::shared_ptr<IProfile> converted;
    // The migration hook sees objects only; anything else fails to convert below.
    if (raw.is_object()) manager.PrepareProfile(raw);
    clean = ProfileUtils::TryConvertToProfile(raw, manager.ProfileType(), converted, _jsonSerializer) &&
            RejectedProfileParts::Count() == rejectedBefore;
    return converted;
}

// Returns null whenever the backup can't offer something better, and the caller then keeps what it
// got from the main file. If the document itself came from the backup, there is no second source
// to try.
std::shared_ptr<IProfile> ProfileController::SectionFromBackup(ProfileManager<>& manager, const Json& refused) {
    // Once the main file has been written, the backup holds this run's document.
    if (_sourcePath != GetMainProfileFilePath() || _mainWrittenSinceRead) return nullptr;
    if (!_backupRead) {
        // Set before the attempt, so a missing or unreadable backup is tried once and not again
        // for each refused section.
        _backupRead = true;
        std::error_code error;
        const std::string backupPath = GetBackupProfileFilePath();
        bool holdsData = false;
        if (std::filesystem::exists(backupPath, error)) _backupData = TryReadFile(backupPath, holdsData);
    }
    if (_backupData == nullptr) return nullptr;
    const auto it = _backupData->Profile.find(manager.ProfileName());
    // The same value would be refused the same way (main and backup usually match).
    if (it == _backupData->Profile.end() || !it->second.IsRaw() || std::as_const(it->second).Raw() == refused) {
        return nullptr;
    }
    Log::Info(this, fmt::format("Profile section {0} of the main file was refused; reading it from the backup",
                                manager.ProfileName()));
    bool clean = false;
    std::shared_ptr<IProfile> converted = ConvertSection(manager, std::as_const(it->second).Raw(), clean);
    // A partly refused backup section is not used in place of the main file's.
    if (!clean) return nullptr;
    Log::Info(this, fmt::format("Profile section {0} read from the backup", manager.ProfileName()));
    return converted;
}

void ProfileController::StartProfileManagers() {
    if (_profileData == nullptr) {
        Log::Error(this, "Profile data must be set");
        return;
    }
    // From here on, CreateProfileManager starts a new manager as soon as it is registered.
    _started = true;
    for (const auto& entry : _profileManagersByType) {
        entry.second->Start();
    }
}

// Managers stay registered and the document stays current, so StartProfileManagers can start them
// again.
void ProfileController::ResetProfileManagers() {
    _started = false;
    for (const auto& entry : _profileManagersByType) {
        entry.second->Reset();
    }
}

int ProfileController::GameTimeInSeconds() const {
    const float seconds = GameTime();
    if (std::isnan(seconds)) return 0;
    // Converting a float outside int's range is undefined. The limit is written as 2^31 because
    // the largest int, 2147483647, has no exact float value.
    if (seconds >= 0x1p31f) return std::numeric_limits<int>::max();
    if (seconds <= -0x1p31f) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

std::string ProfileController::GetProfileDirectory() const {
    return (std::filesystem::path(Engine::Platform::DataDirectory()) / ProfilesDirectory).string();
}

std::string ProfileController::GetMainProfileFilePath() const {
    return (std::filesystem::path(GetProfileDirectory()) / MainProfileFileName).string();
}

std::string ProfileController::GetBackupProfileFilePath() const {
    return (std::filesystem::path(GetProfileDirectory()) / BackupProfileFileName).string();
}

// --- reading

std::shared_ptr<Velto::Profile::ProfileData> ProfileController::ReadFromFile() {
    // Everything remembered about the previous read is dropped, so SectionFromBackup judges only
    // the document being read now.
    _sourcePath.clear();
    _backupData = nullptr;
    _backupRead = false;
    _mainWrittenSinceRead = false;
    // A file whose state can't be told (a directory we may not search) is
    // tried like one that exists, so the failure is reported and kept.
    const auto present = [](const std::string& path) {
        std::error_code error;
        return std::filesystem::exists(path, error) || error;
    };
    const std::string mainPath = GetMainProfileFilePath();
    bool holdsData = false;
    if (present(mainPath)) {
        Log::Info(this, "Read main profile");
        if (auto data = TryReadFile(mainPath, holdsData)) {
            _sourcePath = mainPath;
            return data;
        }
        // An empty file is not marked, as it has no content worth keeping.
        if (holdsData) _rejectedFiles.Mark(mainPath);
    }
    const std::string backupPath = GetBackupProfileFilePath();
    if (present(backupPath)) {
        Log::Info(this, "Read backup profile");
        if (auto data = TryReadFile(backupPath, holdsData)) {
            _sourcePath = backupPath;
            return data;
        }
        if (holdsData) _rejectedFiles.Mark(backupPath);
    }
    Log::Info(this, "Profile file does not exist, create a new one");
    // The source path stays empty here, which also keeps SectionFromBackup from looking at the
    // backup.
    return std::make_shared<Velto::Profile::ProfileData>();
}

std::shared_ptr<Velto::Profile::ProfileData> ProfileController::TryReadFile(const std::string& path,
                                                                            bool& holdsData) {
    // Assumed until the content is known: a file that can't be read may still hold data, and the
    // caller must then keep it from being overwritten.
    holdsData = true;
    std::string readError;
    std::error_code kindError;
    std::optional<std::string> text;
    // Anything but a regular file (a pipe would block the read forever) is refused unopened.
    if (std::filesystem::is_regular_file(path, kindError)) {
        text = Engine::DurableFile::Read(path, MaxProfileFileBytes, &readError);
    } else {
        readError = fmt::format("{0} is not a regular file", path);
    }
    if (!text) {
        Log::Error(this, fmt::format("Profile read error: {0}", readError));
        return nullptr;
    }
    holdsData = !text->empty();
    if (text->empty()) return nullptr;
    try {
        // The condition must match the one in WriteToFile, or files written by this build could
        // not be read back. In the editor the text is used as it is.
        if (!Engine::Platform::IsEditor() && EncryptOrDecryptFunction) {
            *text = EncryptOrDecryptFunction(*text);
        }
        // Blank text becomes a null document, which is refused below like a literal null.
        Json json = IsBlank(*text) ? Json(nullptr) : JsonDocumentParser::Parse(*text);
        if (json.is_null()) {
            Log::Error(this, "Profile json is invalid");
            return nullptr;
        }
        return std::make_shared<Velto::Profile::ProfileData>(
            Velto::Profile::ProfileData::FromJson(std::move(json), *text));
    } catch (const std::exception& error) {
        Log::Error(this, fmt::format("Deserializing profile error: {0}", error.what()));
        return nullptr;
    }
}

// --- writing

void ProfileController::Save() {
    if (_profileData == nullptr) {
        Log::Error(this, "Profile data must be set first");
        return;
    }
    GoingToSerializeProfileEvent.Invoke();
    const auto serializeStart = Clock::now();
    std::string text;
    // Assumes failure up front; WriteToFile clears the flag once the main file is written, so each
    // early exit in between counts as failed.
    _lastSaveFailed = true;
    if (!Serialize(text)) return;
    Log::Info(this, fmt::format("Save profile with version: {0}", _profileData->Version));
    const auto writeStart = Clock::now();
    WriteToFile(text);
    const auto writeEnd = Clock::now();
    Log::Info(this, fmt::format("Content length: {0}, serialize time: {1}, write time: {2}", CharacterCount(text),
                                Milliseconds(writeStart - serializeStart), Milliseconds(writeEnd - writeStart)));
    // Raised even when the write failed; listeners get the serialized text before
    // EncryptOrDecryptFunction is applied.
    ProfileSerializedEvent.Invoke(text);
}

// Writes the serialized text as it is to the given path. It raises no events and leaves
// LastSaveFailed alone, but the document's version still goes up, because Serialize does that.
void ProfileController::SaveAs(const std::string& path) {
    if (_profileData == nullptr) {
        Log::Error(this, "Profile data must be set first");
        return;
    }
    std::string text;
    if (!Serialize(text)) return;
    std::string error;
    if (!Engine::DurableFile::Write(path, text, &error)) {
        Log::Error(this, fmt::format("Profile write exception: {0}", error));
    }
}

// Stamps the document before converting it, so the version has risen even if the conversion or the
// later write fails.
bool ProfileController::Serialize(std::string& text) {
    _profileData->Version = Incremented(_profileData->Version);
    _profileData->ApplicationVersion = Engine::Platform::ApplicationVersion();
    _profileData->DateTime = LocalDateTime::Now();
    try {
        // The serializer is built from the settings on each call, so changes made through
        // JsonSerializerSettings() apply to the next save.
        text = _profileData->ToJsonText(Velto::Profile::JsonSerializer(_jsonSerializerSettings));
        return true;
    } catch (const std::exception& error) {
        Log::Error(this, fmt::format("Serializing profile error: {0}", error.what()));
        return false;
    }
}

void ProfileController::WriteToFile(const std::string& text) {
    if (SimulateWriteProfileFail) {
        const std::runtime_error error("Simulation");
        Log::Error(this, fmt::format("Simulate profile write fail: {0}", error.what()));
        WriteProfileToFileExceptionEvent.Invoke(error);
        return;
    }
    std::error_code ignored;
    const std::string directory = GetProfileDirectory();
    // An error in creating the directory is not reported here; the write that follows reports its
    // own failure.
    if (!std::filesystem::exists(directory, ignored)) {
        std::filesystem::create_directories(directory, ignored);
    }
    std::string content = text;
    if (!Engine::Platform::IsEditor() && EncryptOrDecryptFunction) {
        // If the function throws, neither file is touched.
        try {
            content = EncryptOrDecryptFunction(text);
        } catch (const std::exception& error) {
            Log::Error(this, fmt::format("Main profile write exception: {0}", error.what()));
            WriteProfileToFileExceptionEvent.Invoke(error);
            return;
        }
    }
    // The backup is written only after the main file succeeded. If the main write fails, the
    // backup still holds the earlier document. A failed backup write is reported but does not make
    // the save count as failed.
    if (!WriteFile(GetMainProfileFilePath(), content, "Main profile write exception: {0}")) return;
    _mainWrittenSinceRead = true;
    _lastSaveFailed = false;
    WriteFile(GetBackupProfileFilePath(), content, "Backup profile write exception: {0}");
}

bool ProfileController::WriteFile(const std::string& path, const std::string& text,
                                  std::string_view failureMessage) {
    std::string reason;
    // KeepCopy goes first, and if it fails the write is skipped, so refused data is not replaced
    // without a copy. Both put their error in the same reason.
    if (_rejectedFiles.KeepCopy(path, reason) && Engine::DurableFile::Write(path, text, &reason)) return true;
    const std::runtime_error error(reason);
    // The message is a parameter, so fmt can't check it at compile time; it must hold one
    // placeholder for the reason.
    Log::Error(this, fmt::format(fmt::runtime(failureMessage), error.what()));
    WriteProfileToFileExceptionEvent.Invoke(error);
    return false;
}

// --- play time

Tools::Events::AppEventsObserver& ProfileController::AppEvents() {
    auto& events = Tools::Events::AppEventsObserver::Instance();
    if (&events != _appEvents) {
        // A new observer knows none of the old subscriptions.
        _appEvents = &events;
        _updateToken = 0;
        _pauseToken = 0;
    }
    return events;
}

// HasInstance is asked before Instance, and the stored pointer is only compared, not followed,
// until it is known to be the live observer.
Tools::Events::AppEventsObserver* ProfileController::CurrentAppEvents() const {
    using Observer = Tools::Singleton<Tools::Events::AppEventsObserver>;
    if (_appEvents == nullptr || !Observer::HasInstance() || &Observer::Instance() != _appEvents) return nullptr;
    return _appEvents;
}

void ProfileController::StartCountingGameTime() {
    // The first update after a start is skipped, since its frame time may cover loading or a
    // pause. This applies even when the subscription already exists.
    _skipFrame = true;
    auto& events = AppEvents();
    if (_updateToken == 0) _updateToken = events.UpdateEvent.Add(this, &ProfileController::OnUpdate);
}

void ProfileController::StopCountingGameTime() {
    if (Tools::Events::AppEventsObserver* events = CurrentAppEvents()) {
        events->UpdateEvent.Remove(_updateToken);
    }
    // Cleared even if the observer is gone, so that the next start subscribes again.
    _updateToken = 0;
}

void ProfileController::OnUpdate() {
    if (_skipFrame) {
        _skipFrame = false;
        return;
    }
    // Unscaled time keeps play time independent of slowed or stopped game time.
    if (_profileData != nullptr) _profileData->GameTime += Engine::Time::UnscaledDeltaTime();
}

void ProfileController::OnApplicationPause(bool paused) {
    if (paused) {
        // Only the update subscription is dropped; the pause subscription must stay to hear the
        // resume.
        StopCountingGameTime();
    } else if (_profileData != nullptr) {
        StartCountingGameTime();
    }
}

}  // namespace Velto::Profile
