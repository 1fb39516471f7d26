#pragma once

namespace Velto::Profile {

// Counts the parts of profile sections that were read as empty because they
// could not be converted (a container of an unknown class, ...), so the
// controller can tell a clean conversion from one that lost something.
class RejectedProfileParts {
public:
    static void Note() { ++_count; }
    static long Count() { return _count; }

private:
    static inline long _count = 0;
};

}  // namespace Velto::Profile
