#pragma once

#include <string>
#include <string_view>

namespace Models {

// Base of every balance record. Records are read-only data for the whole run;
// the config registry owns them.
class ConfigRecord {
public:
    // Name of the record kind (and of its document); abstract bases name
    // themselves so reference errors can say what was expected.
    static constexpr std::string_view KindName = "ConfigRecord";

    virtual ~ConfigRecord() = default;

    // Unique across the whole config data.
    std::string ConfigId;
};

}  // namespace Models
