#pragma once

namespace Models::Resources {
class ResourceView;
}

namespace Game {

// What the interface needs to show a resource. Setups are values: two are
// equal when their fields are.
class ResourceSetup {
public:
    ResourceSetup() = default;
    explicit ResourceSetup(const Models::Resources::ResourceView* resourceView) : ResourceView(resourceView) {}
    virtual ~ResourceSetup() = default;

    bool operator==(const ResourceSetup&) const = default;

    // None when the config has no view of the kind.
    const Models::Resources::ResourceView* ResourceView = nullptr;
};

}  // namespace Game
