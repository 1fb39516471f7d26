/*
 * Converts the profile document to and from JSON text. Reading takes two passes: ReadField takes
 * each known member out of the parsed object, then, when the source text is at hand, sections are
 * paired with the exact text they came from. Writing builds the string by hand instead of through
 * one Json object, because that lets such a section be spliced in just as it was read. Sections
 * already claimed by a manager go through the serializer.
 */
#include "profile/controller/ProfileData.h"

#include <fmt/format.h>

#include "profile/json/JsonDocumentParser.h"
#include "profile/json/JsonNumbers.h"

namespace Velto::Profile {
namespace {

// Does no escaping, so it suits only the fixed field names; section names go through
// Json(name).dump() instead.
void AppendKey(std::string& text, std::string_view key) {
    text += '"';
    text += key;
    text += "\":";
}

std::optional<std::string> ReadOptionalString(const Json& json) {
    if (json.is_null()) return std::nullopt;
    if (!json.is_string()) throw JsonError(fmt::format("expected a string but got {0}", json.type_name()));
    return json.get<std::string>();
}

// A key that matches no branch is ignored, and an absent field keeps its default from ProfileData.
// `value` is mutable so that sections can be moved out rather than copied.
void ReadField(ProfileData& data, const std::string& key, Json& value) {
    if (key == "Profile") {
        if (!value.is_object()) throw JsonError(fmt::format("expected an object but got {0}", value.type_name()));
        for (auto& [name, section] : value.get_ref<Json::object_t&>()) {
            data.Profile[name] = ProfileSection(std::move(section));
        }
    } else if (key == "Version") {
        data.Version = JsonNumbers::ReadIntegral<std::int64_t>(value);
    } else if (key == "ApplicationVersion") {
        data.ApplicationVersion = ReadOptionalString(value);
    } else if (key == "UserId") {
        data.UserId = ReadOptionalString(value);
    } else if (key == "DateTime") {
        // null is an error here, unlike for the two optional strings above.
        if (!value.is_string() || !LocalDateTime::TryParse(value.get_ref<const std::string&>(), data.DateTime)) {
            throw JsonError(fmt::format("{0} is not an ISO 8601 date and time", value.dump()));
        }
    } else if (key == "SessionNumber") {
        data.SessionNumber = JsonNumbers::ReadIntegral<std::int32_t>(value);
    } else if (key == "GameTime") {
        data.GameTime = JsonNumbers::ReadFloat(value);
    }
}

}  // namespace

std::string ProfileData::ToJsonText(const JsonSerializer& serializer) const {
    std::string text = "{";
    AppendKey(text, "Profile");
    text += '{';
    bool first = true;
    for (const auto& [name, section] : Profile) {
        if (!first) text += ',';
        first = false;
        text += Json(name).dump();
        text += ':';
        if (section.IsRaw() && !section.SourceText().empty()) {
            text += section.SourceText();
        } else if (section.IsRaw()) {
            // dump() would write NaN or infinity as null without an error, so such values are
            // refused before it runs.
            if (JsonDocumentParser::ContainsNonFinite(section.Raw())) {
                throw JsonError(fmt::format("section {0} holds a non-finite number", name));
            }
            text += section.Raw().dump();
        } else {
            const Json value = section.ToJson(serializer);
            if (JsonDocumentParser::ContainsNonFinite(value)) {
                throw JsonError(fmt::format("section {0} holds a non-finite number", name));
            }
            text += value.dump();
        }
    }
    text += "},";
    AppendKey(text, "Version");
    text += std::to_string(Version);
    text += ',';
    AppendKey(text, "ApplicationVersion");
    text += ApplicationVersion ? Json(*ApplicationVersion).dump() : "null";
    text += ',';
    AppendKey(text, "UserId");
    text += UserId ? Json(*UserId).dump() : "null";
    text += ',';
    AppendKey(text, "DateTime");
    text += Json(DateTime.ToIsoString()).dump();
    text += ',';
    AppendKey(text, "SessionNumber");
    text += std::to_string(SessionNumber);
    text += ',';
    AppendKey(text, "GameTime");
    text += JsonNumbers::WriteFloat(GameTime).dump();
    text += '}';
    return text;
}

ProfileData ProfileData::FromJson(Json&& json, std::string_view sourceText) {
    if (!json.is_object()) throw JsonError(fmt::format("expected an object but got {0}", json.type_name()));
    ProfileData data;
    for (auto& [key, value] : json.get_ref<Json::object_t&>()) {
        try {
            ReadField(data, key, value);
        } catch (const JsonError& error) {
            // Puts the failing member in front of the message: a number in UserId is reported as
            // "UserId: expected a string but got number".
            throw JsonError(fmt::format("{0}: {1}", key, error.what()));
        }
    }
    if (!sourceText.empty() && !data.Profile.empty()) {
        auto texts = JsonDocumentParser::MemberTexts(sourceText, "Profile");
        for (auto& [name, section] : data.Profile) {
            const auto text = texts.find(name);
            // The section is rebuilt because the non-const Raw() clears the source text; value and
            // text go into the new section together. A section whose text isn't found keeps just
            // its raw value and is dumped when written.
            if (text != texts.end()) section = ProfileSection(std::move(section.Raw()), std::move(text->second));
        }
    }
    return data;
}

}  // namespace Velto::Profile
