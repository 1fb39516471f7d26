#pragma once

#include <string>
#include <string_view>

namespace Game {

// Where a problem sits in the balance documents; formats the one-line
// reports: "<file>: record [<index>] "<configId>", key "<key>": <what>".
struct ConfigLocation {
    std::string Path;
    int Index = -1;
    std::string ConfigId;

    std::string Describe() const;
    std::string Describe(std::string_view key) const;
    std::string Problem(std::string_view what) const;
    std::string Problem(std::string_view key, std::string_view what) const;
};

}  // namespace Game
