/*
 * Builds new converter objects on every call, so serializers set up from separate calls share no
 * converter instances through these lists.
 */
#include "profile/converters/JsonConverters.h"

#include "profile/converters/ColorConverter.h"
#include "profile/converters/Vector2Converter.h"
#include "profile/converters/Vector3Converter.h"

namespace Velto::Profile {

std::vector<std::shared_ptr<JsonConverter>> JsonConverters::GetAllConverters() {
    return {std::make_shared<Vector3Converter>(), std::make_shared<Vector2Converter>(),
            std::make_shared<ColorConverter>()};
}

}  // namespace Velto::Profile
