/*
 * Reads one JSON record into typed fields, collecting problems as text lines instead of stopping
 * at the first one. Most readers fetch their value through Required, check its type and range, and
 * assign the field last, so a rejected value leaves it untouched. Ids that pass also queue a
 * PendingReference, because their targets cannot be checked until other records are parsed.
 * ReportUnknownKeys compares the object with the keys asked for so far, so it has to run after the
 * field reads.
 */
#include "balance/schema/RecordReader.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

namespace Game {
namespace {

constexpr std::string_view IntExpectation = "an int (32-bit, -2147483648 to 2147483647)";

// The balance notation is the long form only; the digits are read by the
// engine's one parser.
bool ParseHexColor(std::string_view text, Engine::Color& color) {
    // The lengths include the '#': 7 for "#RRGGBB", 9 for "#RRGGBBAA". A short form such as "#FFF"
    // has 4 characters and is refused here, whatever FromHex would accept.
    if (text.size() != 7 && text.size() != 9) {
        return false;
    }
    const std::optional<Engine::Color> parsed = Engine::Color::FromHex(text);
    if (!parsed) {
        return false;
    }
    color = *parsed;
    return true;
}

}  // namespace

std::string DescribeJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string: {
            std::string text = value.get<std::string>();
            // Text over 40 bytes is cut to 37 plus three dots, so the quoted part never exceeds
            // 40.
            if (text.size() > 40) {
                text = text.substr(0, 37) + "...";
            }
            return fmt::format("a string \"{0}\"", text);
        }
        case nlohmann::json::value_t::null:
            return "null";
        // Numbers and booleans land here and appear in their JSON spelling, such as 3.5 or true.
        default:
            return value.dump();
    }
}

// The record and both output lists are held by reference, so they must outlive the reader; several
// readers can append to the same lists.
RecordReader::RecordReader(const nlohmann::json& object, ConfigLocation location, std::vector<std::string>& problems,
                           std::vector<PendingReference>& references)
    : _object(object), _location(std::move(location)), _problems(problems), _references(references) {}

void RecordReader::Int(std::string_view key, std::int32_t& value) {
    if (const nlohmann::json* json = Required(key)) {
        ReadInt(key, *json, value, IntExpectation);
    }
}

void RecordReader::Float(std::string_view key, float& value) {
    const nlohmann::json* json = Required(key);
    if (json == nullptr) {
        return;
    }
    // Integers count as numbers too, so 3 is accepted for a float field.
    if (!json->is_number()) {
        Report(key, fmt::format("expected a number, found {0}", DescribeJson(*json)));
        return;
    }
    const double number = json->get<double>();
    // The range is checked while the value is still a double, since converting one outside float's
    // range is undefined. 1e39 is refused because the float maximum is about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Report(key, fmt::format("expected a number in the range of a float (32-bit), found {0}", json->dump()));
        return;
    }
    value = static_cast<float>(number);
}

void RecordReader::String(std::string_view key, std::string& value) {
    const nlohmann::json* json = Required(key);
    if (json == nullptr) {
        return;
    }
    if (!json->is_string()) {
        Report(key, fmt::format("expected a string, found {0}", DescribeJson(*json)));
        return;
    }
    value = json->get<std::string>();
}

void RecordReader::Color(std::string_view key, Engine::Color& value) {
    const nlohmann::json* json = Required(key);
    if (json == nullptr) {
        return;
    }
    // The type test must come first: get_ref throws on a value that is not a string.
    if (!json->is_string() || !ParseHexColor(json->get_ref<const std::string&>(), value)) {
        Report(key, fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found {0}", DescribeJson(*json)));
    }
}

void RecordReader::Text(std::string_view key, Models::LocalizedText& value) {
    const nlohmann::json* json = Required(key);
    if (json == nullptr) {
        return;
    }
    // Each test guards the next: a const lookup of an absent key is undefined, and get_ref needs a
    // string. The size test refuses extra members, so {"key": "a", "x": 1} fails.
    const bool valid = json->is_object() && json->size() == 1 && json->contains("key") && (*json)["key"].is_string() &&
                       !(*json)["key"].get_ref<const std::string&>().empty();
    if (!valid) {
        // Doubled braces are fmt's escape for one literal brace.
        Report(key, fmt::format("expected a localized text {{\"key\": \"...\"}}, found {0}", DescribeJson(*json)));
        return;
    }
    value.Key = (*json)["key"].get<std::string>();
}

void RecordReader::ReportUnknownKeys(std::string_view kindName) {
    for (const auto& [key, unused] : _object.items()) {
        // A key whose value was rejected still counts as read, so it is not reported a second time
        // as unknown.
        if (_readKeys.find(key) == _readKeys.end()) {
            Report(key, fmt::format("not a key of {0}", kindName));
        }
    }
}

const nlohmann::json* RecordReader::Required(std::string_view key) {
    // Recorded before the lookup, whatever its outcome. A key present with the value null is not
    // missing: it is returned, and the caller's type test reports it.
    _readKeys.emplace(key);
    const auto it = _object.find(key);
    if (it == _object.end()) {
        Report(key, "missing");
        return nullptr;
    }
    // Points into the record itself, so it stays usable only while that JSON is alive and
    // unchanged.
    return &*it;
}

bool RecordReader::ReadInt(std::string_view key, const nlohmann::json& json, std::int32_t& value,
                           std::string_view expected) {
    // A number written as 5.0 is stored as floating point and is refused, even though its value is
    // whole.
    if (!json.is_number_integer()) {
        Report(key, fmt::format("expected {0}, found {1}", expected, DescribeJson(json)));
        return false;
    }
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // Unsigned values are compared as unsigned, because reading a huge one as int64 would wrap:
    // 18446744073709551615 would become -1 and pass. 2147483648 fails the first branch, and
    // -2147483649 fails the second.
    const bool inRange = json.is_number_unsigned() ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                                                   : json.get<std::int64_t>() >= low && json.get<std::int64_t>() <= high;
    if (!inRange) {
        Report(key, fmt::format("expected {0}, found {1}, out of range", expected, json.dump()));
        return false;
    }
    value = static_cast<std::int32_t>(json.get<std::int64_t>());
    return true;
}

bool RecordReader::ReadId(std::string_view key, std::string& id) {
    const nlohmann::json* json = Required(key);
    if (json == nullptr) {
        return false;
    }
    // An empty id is treated like a wrong type. The false result keeps Reference from queueing a
    // check for it.
    if (!json->is_string() || json->get_ref<const std::string&>().empty()) {
        Report(key, fmt::format("expected a configId string, found {0}", DescribeJson(*json)));
        return false;
    }
    id = json->get<std::string>();
    return true;
}

void RecordReader::ReadIdList(std::string_view key, std::vector<std::string>& ids, std::string_view kind,
                              bool (*accepts)(const Models::ConfigRecord&)) {
    // Required is bypassed because an absent list is allowed, but the key is still marked as read
    // so that a present one is not reported as unknown.
    _readKeys.emplace(key);
    const auto it = _object.find(key);
    if (it == _object.end()) {
        return;
    }
    if (!it->is_array()) {
        Report(key, fmt::format("expected an array of configId strings, found {0}", DescribeJson(*it)));
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& element = (*it)[i];
        if (!element.is_string() || element.get_ref<const std::string&>().empty()) {
            // A bad element is skipped and the rest are still read. ["a", 5, "b"] appends "a" and
            // "b" and reports element [1], an index into the JSON array and not into ids.
            Report(key, fmt::format("element [{0}]: expected a configId string, found {1}", i, DescribeJson(element)));
            continue;
        }
        ids.push_back(element.get<std::string>());
        AddReference(key, ids.back(), kind, accepts);
    }
}

void RecordReader::AddReference(std::string_view key, const std::string& id, std::string_view kind,
                                bool (*accepts)(const Models::ConfigRecord&)) {
    // The location text is built now, while the key is at hand, and the id is copied. The kind is
    // kept as a view, so its characters must outlive the pending reference.
    _references.push_back(PendingReference{_location.Describe(key), id, kind, accepts});
}

void RecordReader::Report(std::string_view key, std::string_view what) {
    _problems.push_back(_location.Problem(key, what));
}

}  // namespace Game
