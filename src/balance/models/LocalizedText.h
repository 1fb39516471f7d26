#pragma once

#include <string>

namespace Models {

// A localization key; its text in the current language is looked up on
// every read, so a language change shows at once.
struct LocalizedText {
    std::string Key;

    std::string Value() const;

    bool operator==(const LocalizedText&) const = default;
};

}  // namespace Models
