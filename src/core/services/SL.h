#pragma once

#include <exception>
#include <stdexcept>

#include "core/services/IServiceLocator.h"
#include "core/services/SimpleServiceLocator.h"

namespace Game {
class CoreSystemsSetupProcess;
}

namespace Game::Services {

class ScopedServiceLocator;

// Process-wide access to the game's service locator. Only the core set-up
// (and the scoped override used by tests and tools) installs the locator.
class SL {
public:
    template <class T>
    static T& Resolve() {
        return Locator().Resolve<T>();
    }

    template <class T>
    static void Resolve(T*& service) {
        Locator().Resolve<T>(service);
    }

    // The registered service, or null before the set-up registered it.
    template <class T>
    static T* TryResolve() {
        try {
            return &Resolve<T>();
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // Registers in the installed locator, which must be a SimpleServiceLocator.
    template <class TType = void, class TServ>
    static void Register(TServ* service) {
        Registry().Register<TType>(service);
    }

private:
    friend class Game::CoreSystemsSetupProcess;
    friend class ScopedServiceLocator;

    static IServiceLocator& Locator() {
        if (_serviceLocator == nullptr) {
            throw std::logic_error("The service locator is not set up yet");
        }
        return *_serviceLocator;
    }

    static SimpleServiceLocator& Registry();

    static void Install(IServiceLocator* serviceLocator) { _serviceLocator = serviceLocator; }

    static inline IServiceLocator* _serviceLocator = nullptr;
};

}  // namespace Game::Services
