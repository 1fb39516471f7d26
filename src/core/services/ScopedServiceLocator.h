#pragma once

#include "core/services/SL.h"
#include "core/services/SimpleServiceLocator.h"

namespace Game::Services {

// Installs a fresh, empty locator into SL for its lifetime and puts the
// previous one back afterwards. Tests and tools use it; the game installs its
// locator once in the core set-up.
class ScopedServiceLocator {
public:
    ScopedServiceLocator() : _previous(SL::_serviceLocator) { SL::Install(&_locator); }
    ~ScopedServiceLocator() { SL::Install(_previous); }
    ScopedServiceLocator(const ScopedServiceLocator&) = delete;
    ScopedServiceLocator& operator=(const ScopedServiceLocator&) = delete;

    SimpleServiceLocator& Locator() { return _locator; }

private:
    SimpleServiceLocator _locator;
    IServiceLocator* _previous;
};

}  // namespace Game::Services
