#pragma once

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace Velto::Tools {

// std::source_location where the standard library has it. Clang 14 with
// libstdc++ (the fuzzing build) lacks it; there only the calling function's
// name is known, unqualified.
#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* function = __builtin_FUNCTION()) noexcept {
        SourceLocation location;
        location._function = function;
        return location;
    }
    constexpr const char* function_name() const noexcept { return _function; }

private:
    const char* _function = "";
};
#endif

}  // namespace Velto::Tools
