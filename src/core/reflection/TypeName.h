#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Game {

// Fully qualified, readable C++ name of a type ("Game::IStageSystem"), as
// used in framework error messages. Names are demangled once and cached.
const std::string& FullTypeName(std::type_index type);

template <class T>
const std::string& FullTypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace Game
