/*
 * Checks text against limits before building a JSON tree, and can also recover how the members of
 * one nested object were spelled in that text. MemberTexts works on the raw text through
 * JsonMemberScanner and shows what it can't split by missing entries rather than a JsonError, so
 * its callers need the parsed value to fall back on. ContainsNonFinite works on the parsed tree
 * alone.
 */
#include "profile/json/JsonDocumentParser.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/json/JsonInput.h"
#include "profile/json/JsonError.h"
#include "profile/json/JsonMemberScanner.h"

namespace Velto::Profile {
Json JsonDocumentParser::Parse(std::string_view text) {
    std::string problem;
    if (!Engine::JsonInput::Check(text, Limits, problem)) throw JsonError(problem);
    return Json::parse(text.begin(), text.end());
}

std::unordered_map<std::string, std::string> JsonDocumentParser::MemberTexts(std::string_view text,
                                                                            std::string_view key) {
    std::unordered_map<std::string, std::string> texts;
    // The parser skips a UTF-8 byte order mark; so does the scanner.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const auto outer = JsonMemberScanner::Scan(text);
    if (!outer) return texts;
    const std::string* member = nullptr;
    for (const auto& [name, value] : *outer) {
        if (name != key) continue;
        if (member != nullptr) return texts;
        member = &value;
    }
    if (member == nullptr) return texts;
    const auto inner = JsonMemberScanner::Scan(*member);
    if (!inner) return texts;
    std::unordered_map<std::string, int> seen;
    for (const auto& [name, value] : *inner) {
        // The count outlives the erase: with "a" three times, the first is stored, the second
        // erases it, and the third erases nothing instead of storing it again.
        if (++seen[name] == 1) {
            texts.emplace(name, value);
        } else {
            texts.erase(name);
        }
    }
    return texts;
}

bool JsonDocumentParser::ContainsNonFinite(const Json& json) {
    // Holds pointers into `json`, which stays unchanged during the walk, so they remain valid.
    std::vector<const Json*> pending{&json};
    while (!pending.empty()) {
        const Json* value = pending.back();
        pending.pop_back();
        if (value->is_number_float()) {
            if (!std::isfinite(value->get<double>())) return true;
        } else if (value->is_structured()) {
            for (const Json& child : *value) {
                pending.push_back(&child);
            }
        }
    }
    return false;
}

}  // namespace Velto::Profile
