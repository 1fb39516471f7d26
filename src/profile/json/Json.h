#pragma once

#include <nlohmann/json.hpp>

namespace Velto::Profile {

// Objects keep their keys in document order, so sections nobody owns are
// written back exactly as they were read.
using Json = nlohmann::ordered_json;

}  // namespace Velto::Profile
