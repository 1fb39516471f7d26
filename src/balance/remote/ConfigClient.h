#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "balance/remote/ConfigDataManager.h"
#include "balance/remote/RemoteConfigAppConfig.h"
#include "tools/delegates/CallbackList.h"

namespace Game {

// The game-configuration client. There is no remote service: it reads the
// balance documents from a directory (--config, else <content>/config). Like
// a service client it starts, raises the prepare notification once its data
// are there and then reports ready once, both on a later frame than the
// start, so the start-up genuinely waits for it.
class ConfigClient {
public:
    using LocalizationHook = std::function<std::string(const std::string& key)>;

    static void SetDocumentsDirectory(std::string directory);
    static std::string DocumentsDirectory();

    // Raised once, before the ready report; subscribers read the data manager.
    static Velto::Tools::CallbackList<void()>& PrepareModelsAndDataRequested();

    // Reads the documents now and reports on a later frame.
    static void Start(RemoteConfigAppConfig settings);
    static bool Succeeded() { return _succeeded; }
    // The per-frame poll; the client hooks it into the frame loop itself.
    static void Update();

    static ConfigDataManager& DataManager() { return _dataManager; }
    // Writes every collected problem to the error log, one line each.
    static void PrintErrors();

    // Text of a localization key in the current language; without a hook,
    // or when the hook has no text, the key itself.
    static std::string Localize(const std::string& key);
    static void SetLocalizationHook(LocalizationHook hook) { _localizationHook = std::move(hook); }
    // Receives the new language code whenever the game's language changes.
    static Velto::Tools::CallbackList<void(const std::string&)>& LanguageChangedEvent() { return _languageChanged; }

    // Forgets the start, the data and the subscribers (tests).
    static void ResetForTests();

private:
    static void EnsureFrameHandler();

    static inline std::string _documentsDirectory;
    static inline std::optional<RemoteConfigAppConfig> _settings;
    static inline std::int64_t _startFrame = 0;
    static inline bool _pending = false;
    static inline bool _repeatReady = false;  // answering a second start
    static inline bool _succeeded = false;
    static inline bool _frameHandlerAdded = false;
    static inline ConfigDataManager _dataManager;
    static inline LocalizationHook _localizationHook;
    static inline Velto::Tools::CallbackList<void(const std::string&)> _languageChanged;
};

}  // namespace Game
