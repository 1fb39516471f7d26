#include "profile/json/JsonDocumentParser.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "profile/json/JsonError.h"

namespace Velto::Profile {

Json JsonDocumentParser::Parse(std::string_view text) {
    const Json::parser_callback_t limits = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= MaxDepth) {
            throw JsonError(fmt::format("document nested deeper than {0} levels", MaxDepth));
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), limits);
}

bool JsonDocumentParser::ContainsNonFinite(const Json& json) {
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
