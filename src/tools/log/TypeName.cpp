/*
 * Turns compiler type names into readable ones with the C++ ABI demangler, then strips the
 * namespace for short log tags.
 */
#include "tools/log/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Velto::Tools::Log {

std::string TypeName::Full(const std::type_info& type) {
    return Demangle(type.name());
}

std::string TypeName::Demangle(const char* mangledName) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    // A name that cannot be demangled is returned unchanged.
    return (status == 0 && demangled) ? std::string(demangled.get()) : std::string(mangledName);
}

std::string TypeName::Short(const std::type_info& type) {
    return Short(Full(type));
}

std::string TypeName::Short(const std::string& fullName) {
    // The last "::" outside template brackets ends the namespace part.
    std::size_t start = 0;
    // Depth hides separators inside brackets: in "Game::Ui::Hud<Game::Item>" start moves to 6,
    // then 10, and the result is "Hud<Game::Item>".
    int depth = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return fullName.substr(start);
}

}  // namespace Velto::Tools::Log
