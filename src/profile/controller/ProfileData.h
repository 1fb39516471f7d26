#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/ordered_map.hpp>

#include "profile/controller/LocalDateTime.h"
#include "profile/controller/ProfileSection.h"
#include "profile/json/Json.h"
#include "profile/json/JsonSerializer.h"

namespace Velto::Profile {

// The profile document. Written compactly with its fields in this order and
// nulls written out.
class ProfileData {
public:
    // Sections by name, in document order.
    using Sections = nlohmann::ordered_map<std::string, ProfileSection>;

    Sections Profile;
    std::int64_t Version = 0;
    std::optional<std::string> ApplicationVersion;
    std::optional<std::string> UserId;
    LocalDateTime DateTime;
    std::int32_t SessionNumber = 0;
    float GameTime = 0.0f;

    // Throws JsonError (or the JSON library's error) when a value can't be
    // written: a non-finite number, text that isn't UTF-8.
    std::string ToJsonText(const JsonSerializer& serializer) const;
    // Sections stay raw. Throws JsonError when the document has the wrong shape.
    // With the text `json` was parsed from, unclaimed sections are later written
    // back byte for byte (white space between tokens aside).
    static ProfileData FromJson(Json&& json, std::string_view sourceText = {});
};

}  // namespace Velto::Profile
