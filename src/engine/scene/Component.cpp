/*
 * Ties a component's construction, destruction and enabled flag to the runtime that drives it, and
 * works out a readable type name.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/ComponentRuntime.h"
#include "engine/templates/ComponentRegistry.h"

namespace Engine {
namespace {

// Class name without its namespaces ("Game::Ui::HudView" -> "HudView").
std::string ShortClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so the buffer is released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t templateStart = name.find('<');
    // Searching back from the first '<' ignores scopes inside template arguments:
    // Game::Pool<Ui::View> gives Pool<Ui::View>, not View>.
    const std::size_t cut = name.rfind("::", templateStart);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace

Component::Component() : _creationIndex(ComponentRuntime::NextCreationIndex()) {}

// The derived part is already gone here, so the runtime can use only the address and the base
// fields, not the overridden callbacks.
Component::~Component() { ComponentRuntime::OnComponentDeleted(*this); }

Transform& Component::GetTransform() const { return _sceneObject->GetTransform(); }

const std::string& Component::ObjectName() const { return _sceneObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // While unattached only the flag changes; it is read when the component is attached and
    // enabled.
    if (_sceneObject != nullptr) ComponentRuntime::OnEnabledChanged(*this);
}

std::string Component::TypeName() const {
    if (!_registryTypeName.empty()) return _registryTypeName;
    if (const auto* entry = ComponentRegistry::Find(typeid(*this))) return entry->typeName;
    return ShortClassName(typeid(*this));
}

}  // namespace Engine
