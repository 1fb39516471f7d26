#pragma once

#include <exception>

#include "core/services/SL.h"

namespace Game::Runner {

// The registered service, or null before the set-up registered it.
template <class T>
T* TryResolve() {
    try {
        return &Services::SL::Resolve<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace Game::Runner
