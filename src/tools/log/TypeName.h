#pragma once

#include <string>
#include <typeinfo>

namespace Velto::Tools::Log {

// Readable class names for log tags.
class TypeName {
public:
    // Full demangled name ("Game::Ui::Hud<int>").
    static std::string Full(const std::type_info& type);
    static std::string Demangle(const char* mangledName);
    // Without the namespace ("Hud<int>"); template arguments keep theirs.
    static std::string Short(const std::type_info& type);
    static std::string Short(const std::string& fullName);
};

}  // namespace Velto::Tools::Log
