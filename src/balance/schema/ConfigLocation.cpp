/*
 * Builds the text that names a place in the balance documents, each longer form extending a
 * shorter one: path, record index, id, key, then the problem.
 */
#include "balance/schema/ConfigLocation.h"

#include <fmt/format.h>

namespace Game {

std::string ConfigLocation::Describe() const {
    // A negative index, the default, means the whole document; index 0 is the first record.
    if (Index < 0) {
        return Path;
    }
    if (ConfigId.empty()) {
        return fmt::format("{0}: record [{1}]", Path, Index);
    }
    return fmt::format("{0}: record [{1}] \"{2}\"", Path, Index, ConfigId);
}

std::string ConfigLocation::Describe(std::string_view key) const {
    return fmt::format("{0}, key \"{1}\"", Describe(), key);
}

std::string ConfigLocation::Problem(std::string_view what) const { return fmt::format("{0}: {1}", Describe(), what); }

std::string ConfigLocation::Problem(std::string_view key, std::string_view what) const {
    return fmt::format("{0}: {1}", Describe(key), what);
}

}  // namespace Game
