/*
 * Holds the non-template parts of the serializer: the converter list and the error helpers the
 * templates call.
 */
#include "profile/json/JsonSerializer.h"

#include <fmt/format.h>

namespace Velto::Profile {

void JsonSerializer::AddConverter(std::shared_ptr<JsonConverter> converter) {
    if (converter) {
        _converters.push_back(std::move(converter));
    }
}

// nullptr tells the caller to go on to JsonTraits or the default form.
const JsonConverter* JsonSerializer::FindConverter(std::type_index type) const {
    for (const auto& converter : _converters) {
        if (converter->CanConvert(type)) {
            return converter.get();
        }
    }
    return nullptr;
}

void JsonSerializer::ThrowType(std::string_view expected, const Json& json) {
    throw JsonError(fmt::format("expected {0} but got {1}", expected, json.type_name()));
}

// Each enclosing level adds its name in front, giving "Outer: Inner: expected a number but got
// string".
void JsonSerializer::RethrowInField(std::string_view field, const JsonError& error) {
    throw JsonError(fmt::format("{0}: {1}", field, error.what()));
}

}  // namespace Velto::Profile
