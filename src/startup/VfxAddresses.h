#pragma once

#include <string_view>

namespace Game {

// Asset addresses of the pooled effects.
class VfxAddresses {
public:
    static constexpr std::string_view Poof = "VFX.Poof";
    static constexpr std::string_view BucksShort = "VFX.BucksShort";
    static constexpr std::string_view BucksLong = "VFX.BucksLong";
};

}  // namespace Game
