#pragma once

#include <memory>
#include <vector>

#include "profile/json/JsonConverter.h"

namespace Velto::Profile {

// What a serializer is built from; the converters are consulted in order.
struct JsonSerializerSettings {
    std::vector<std::shared_ptr<JsonConverter>> Converters;
};

}  // namespace Velto::Profile
