/*
 * Narrows the installed locator to the kind that takes registrations; SL::Register throws
 * std::logic_error for another kind.
 */
#include "core/services/SL.h"

namespace Game::Services {

SimpleServiceLocator& SL::Registry() {
    auto* registry = dynamic_cast<SimpleServiceLocator*>(&Locator());
    if (registry == nullptr) {
        throw std::logic_error("The installed service locator does not take registrations");
    }
    return *registry;
}

}  // namespace Game::Services
