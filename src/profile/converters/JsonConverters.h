#pragma once

#include <memory>
#include <vector>

#include "profile/json/JsonConverter.h"

namespace Velto::Profile {

// The converters the profile serializer is set up with.
class JsonConverters {
public:
    // A new list: Vector3Converter, Vector2Converter, ColorConverter.
    static std::vector<std::shared_ptr<JsonConverter>> GetAllConverters();
};

}  // namespace Velto::Profile
