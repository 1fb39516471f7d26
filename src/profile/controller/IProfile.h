#pragma once

namespace Velto::Profile {

// Marker of every profile record (one section of the profile, or a record
// held in a universal container).
class IProfile {
public:
    virtual ~IProfile() = default;
};

}  // namespace Velto::Profile
