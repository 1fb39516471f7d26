#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "tools/components/NotRequiredField.h"

namespace Engine {
class SceneObject;
}

namespace Velto::Tools {

// The editor-set fields a component declares for the required-fields check.
class RequiredFieldList {
public:
    struct Field {
        std::string name;
        bool isSet = false;
        bool required = true;
    };

    void Add(std::string_view name, bool isSet) { _fields.push_back({std::string(name), isSet, true}); }

    template <class T>
    void Add(std::string_view name, const Engine::Handle<T>& value) { Add(name, static_cast<bool>(value)); }
    template <class T>
    void Add(std::string_view name, T* value) { Add(name, value != nullptr); }
    template <class T>
    void Add(std::string_view name, const std::shared_ptr<T>& value) { Add(name, value != nullptr); }
    void Add(std::string_view name, const std::string& value) { Add(name, !value.empty()); }
    template <class T>
    void Add(std::string_view name, const std::function<T>& value) { Add(name, static_cast<bool>(value)); }

    // Declared but optional.
    template <class T>
    void Add(std::string_view name, const T&, NotRequiredField) {
        _fields.push_back({std::string(name), true, false});
    }

    const std::vector<Field>& Fields() const { return _fields; }

private:
    std::vector<Field> _fields;
};

// Base of scene components with editor-set references. Each component lists
// its fields in DeclareFields; Validate reports every required one that is
// empty. The start-up runs ValidateAll on every tree the engine builds from data.
class RequiredFieldsComponent : public Engine::Component {
public:
    // Logs one error per unset required field; returns how many there were.
    int Validate() const;
    // Validates every such component in the tree under `root`, inactive ones too.
    static int ValidateAll(const Engine::SceneObject& root);

protected:
    virtual void DeclareFields(RequiredFieldList& /*fields*/) const {}
};

}  // namespace Velto::Tools
