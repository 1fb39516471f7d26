#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/delegates/CallbackList.h"

namespace Velto::Tools::Localization {

// Texts of the game in one language, from "<directory>/<language>.json"
// (one flat JSON object: term -> text). The language is the stored setting
// "Language", else the system locale's, else English, taking the first that
// has a file.
class LocalizationManager {
public:
    static constexpr const char* LanguageSettingKey = "Language";
    static constexpr const char* DefaultLanguage = "en";
    // A language file is small; a larger one is refused unread.
    static constexpr std::size_t MaxFileBytes = 4u * 1024u * 1024u;

    // Picks the language and reads its texts; false (and the problem
    // logged) when no language file could be read.
    static bool Init(const std::string& directory);
    // "<content>/localization".
    static std::string DefaultDirectory();

    // Switches to another language of the directory Init read, stores it
    // as the "Language" setting and raises LanguageChangedEvent. False (the
    // current language kept, the problem logged) when it has no readable file.
    static bool SetLanguage(const std::string& language);
    // Whether the directory Init read has a file for that language.
    static bool HasLanguage(const std::string& language);
    static bool HasLanguage(const std::string& directory, const std::string& language);
    // Receives the new language code.
    static inline CallbackList<void(const std::string&)> LanguageChangedEvent;

    static bool IsInitialized() { return _initialized; }
    // Why the last Init failed ("<file>: <cause>"); empty after a success.
    static const std::string& LastError() { return _lastError; }
    static const std::string& CurrentLanguage() { return _language; }
    static bool IsRightToLeft(std::string_view language);

    // The term's text in the current language; empty when it has none. With
    // fixForRightToLeft, a right-to-left language's text is put in visual
    // (left-to-right) order.
    static std::string GetTranslation(std::string_view term, bool fixForRightToLeft = true);
    static std::size_t TermCount() { return _texts.size(); }

    // Forgets the language and the texts (tests).
    static void ResetForTests();

private:
    static std::string ChooseLanguage(const std::string& directory);
    static bool ReadTexts(const std::string& path);

    static inline bool _initialized = false;
    static inline std::string _lastError;
    static inline std::string _directory;
    static inline std::string _language;
    static inline std::unordered_map<std::string, std::string> _texts;
};

}  // namespace Velto::Tools::Localization
