#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/models/EnumNames.h"

namespace Models {

// The numbers are what profiles and config store; the declaration order is not.
enum class ResourceType : std::int32_t {
    Unknown = 0,
    Soft = 1,
    Hard = 2,
    EnhancementToken = 4,
    AwakeningToken = 5,
    Key1 = 6,
    Key2 = 7,
    Experience = 3,
    Key3 = 8,
    Key4 = 9,
};

inline constexpr std::array<EnumName<ResourceType>, 10> ResourceTypeNames{{
    {ResourceType::Unknown, "Unknown"},
    {ResourceType::Soft, "Soft"},
    {ResourceType::Hard, "Hard"},
    {ResourceType::EnhancementToken, "EnhancementToken"},
    {ResourceType::AwakeningToken, "AwakeningToken"},
    {ResourceType::Key1, "Key1"},
    {ResourceType::Key2, "Key2"},
    {ResourceType::Experience, "Experience"},
    {ResourceType::Key3, "Key3"},
    {ResourceType::Key4, "Key4"},
}};

// The name table and the type's name; ToString, TryParse and IsDefined
// (core/models/EnumNames.h) work from them.
constexpr std::string_view EnumTypeName(ResourceType) { return "ResourceType"; }
constexpr const auto& EnumValues(ResourceType) { return ResourceTypeNames; }

}  // namespace Models
