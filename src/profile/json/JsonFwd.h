#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Velto::Profile {

// Objects keep their keys in document order, so sections nobody owns are
// written back exactly as they were read. Headers that only name the type
// include this; code that builds or reads JSON includes Json.h.
using Json = nlohmann::ordered_json;

}  // namespace Velto::Profile
