#pragma once

#include <stdexcept>
#include <string>

namespace Velto::Profile {

// A value that doesn't fit the type it is read into or written from.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Velto::Profile
