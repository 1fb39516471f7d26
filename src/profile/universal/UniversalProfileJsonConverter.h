#pragma once

#include "profile/json/JsonConverter.h"
#include "profile/universal/UniversalProfileContainer.h"

namespace Velto::Profile {

// Writes a container as its class name and its record; reads positionally
// (first property: the class name, second: the record's fields). A container
// whose class can't be resolved or created reads as a container without a
// record and the rest of its object is skipped, so the enclosing section loads.
class UniversalProfileJsonConverter : public JsonConverterOf<UniversalProfileContainer> {
public:
    Json Write(const UniversalProfileContainer& value, const JsonSerializer& serializer) const override;
    UniversalProfileContainer Read(const Json& json, const JsonSerializer& serializer) const override;
};

}  // namespace Velto::Profile
