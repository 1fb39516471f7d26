/*
 * Loads one language's term-to-text table from a JSON file and answers lookups from it. Init picks
 * a language and fills the shared static table; SetLanguage replaces the table later, but only
 * once the new file has been read. Both go through ReadTexts, which adds to the table and expects
 * it to be empty. Lookups use whatever the last successful load left there, and reverse the text
 * for right-to-left languages. Init has to run first, because SetLanguage searches the directory
 * it stored.
 */
#include "tools/localization/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonInput.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "tools/log/Log.h"

namespace Velto::Tools::Localization {
namespace {

namespace fs = std::filesystem;
using Log::Log;

std::string LanguageFile(const std::string& directory, const std::string& language) {
    return (fs::path(directory) / (language + ".json")).string();
}

// A language name is a short code ("en", "pt-BR"); anything else could
// reach outside the directory.
bool IsLanguageName(const std::string& language) {
    // The length limit and the allowed characters leave no room for a dot or a slash, so "../en"
    // is refused.
    if (language.empty() || language.size() > 16) return false;
    return std::all_of(language.begin(), language.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Splits UTF-8 text into code points, reverses them and joins them again.
std::string ReverseCodePoints(const std::string& text) {
    // The views point into text, so no piece is copied until the output is built. For "aб", the
    // bytes 61 D0 B1 split into 61 and D0 B1 and come out as D0 B1 61; reversing single bytes
    // would break the second character.
    std::vector<std::string_view> points;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. Anything below 0xC0, a stray
        // continuation byte included, is taken as a piece of one byte.
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        // A sequence cut off at the end is shortened to the bytes left: a lead of 0xE0 with two
        // bytes remaining gives 2, not 3, which keeps the view inside the text.
        length = std::min(length, text.size() - i);
        points.emplace_back(text.data() + i, length);
        i += length;
    }
    std::string out;
    out.reserve(text.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it) out.append(*it);
    return out;
}

}  // namespace

bool LocalizationManager::Init(const std::string& directory) {
    _directory = directory;
    _texts.clear();
    _lastError.clear();
    _language = ChooseLanguage(directory);
    // After a failure _language still names the language that was tried, while the table stays
    // empty.
    _initialized = ReadTexts(LanguageFile(directory, _language));
    if (_initialized) {
        Log::Info<LocalizationManager>(fmt::format("Language: {0}, terms: {1}", _language, _texts.size()));
    }
    return _initialized;
}

std::string LocalizationManager::DefaultDirectory() {
    return (fs::path(Engine::Platform::ContentDirectory()) / "localization").string();
}

std::string LocalizationManager::ChooseLanguage(const std::string& directory) {
    // The order sets the priority: the player's stored choice comes before the system locale. An
    // empty or malformed entry fails HasLanguage and is passed over.
    const std::array<std::string, 2> candidates{Engine::Settings::GetString(LanguageSettingKey),
                                                Engine::Platform::LocaleLanguage()};
    for (const std::string& language : candidates) {
        if (HasLanguage(directory, language)) return language;
    }
    // Returned without checking that its file exists; if it does not, ReadTexts reports the
    // failure.
    return DefaultLanguage;
}

bool LocalizationManager::ReadTexts(const std::string& path) {
    std::string error;
    const auto parsed = Engine::JsonInput::Read(path, error, {MaxFileBytes});
    if (!parsed) {
        _lastError = error;
        Log::Error<LocalizationManager>(error);
        return false;
    }
    const nlohmann::json& document = *parsed;
    if (!document.is_object()) {
        _lastError = fmt::format("{0}: expected one object of term -> text", path);
        Log::Error<LocalizationManager>(_lastError);
        return false;
    }
    for (const auto& [term, value] : document.items()) {
        // One bad entry is logged and skipped, and the other terms still load, so the file counts
        // as read.
        if (!value.is_string()) {
            Log::Error<LocalizationManager>(fmt::format("{0}: the text of \"{1}\" is not a string", path, term));
            continue;
        }
        // emplace does not overwrite an existing term, which is why both callers empty the table
        // first.
        _texts.emplace(term, value.get<std::string>());
    }
    return true;
}

bool LocalizationManager::IsRightToLeft(std::string_view language) {
    static constexpr std::array<std::string_view, 5> rightToLeft{"ar", "he", "fa", "ur", "yi"};
    // Drops the region part: "ar-EG" is cut at index 2 to "ar". Without a separator the search
    // gives npos and substr keeps the whole code.
    const std::string_view base = language.substr(0, language.find_first_of("-_"));
    return std::find(rightToLeft.begin(), rightToLeft.end(), base) != rightToLeft.end();
}

std::string LocalizationManager::GetTranslation(std::string_view term, bool fixForRightToLeft) {
    const auto it = _texts.find(std::string(term));
    if (it == _texts.end()) return {};
    if (fixForRightToLeft && IsRightToLeft(_language)) return ReverseCodePoints(it->second);
    return it->second;
}

bool LocalizationManager::HasLanguage(const std::string& directory, const std::string& language) {
    std::error_code error;
    // The name is checked before a path is built from it. The error_code overload makes a file
    // system error read as "no such file" instead of throwing.
    return IsLanguageName(language) && fs::is_regular_file(LanguageFile(directory, language), error);
}

bool LocalizationManager::HasLanguage(const std::string& language) { return HasLanguage(_directory, language); }

bool LocalizationManager::SetLanguage(const std::string& language) {
    if (!HasLanguage(language)) {
        Log::Error<LocalizationManager>(fmt::format("There is no language \"{0}\" in {1}", language, _directory));
        return false;
    }
    std::unordered_map<std::string, std::string> previous;
    // The old texts are parked here so that ReadTexts starts with an empty table; if it fails they
    // are swapped back and the current language goes on working.
    previous.swap(_texts);
    if (!ReadTexts(LanguageFile(_directory, language))) {
        _texts.swap(previous);
        return false;
    }
    _language = language;
    _initialized = true;
    // Stored only after the file was read, so a language that fails to load is not remembered for
    // the next start.
    Engine::Settings::SetString(LanguageSettingKey, language);
    Log::Info<LocalizationManager>(fmt::format("Language: {0}, terms: {1}", _language, _texts.size()));
    // Raised last, so listeners that ask for translations already get the new texts.
    LanguageChangedEvent.Invoke(_language);
    return true;
}

void LocalizationManager::ResetForTests() {
    _initialized = false;
    _lastError.clear();
    _directory.clear();
    _language.clear();
    _texts.clear();
    LanguageChangedEvent.Clear();
}

}  // namespace Velto::Tools::Localization
