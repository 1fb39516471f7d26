#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Handle.h"
#include "gameplay/floatingtext/IFloatingTextSystem.h"

namespace Game::Assets {
class IAssetsProvider;
}

namespace Game::Systems::FloatingNumbers {

class FloatingTextView;

// Shows floating numbers with a pool of text views that only grows to the
// most numbers in flight at once. Every text faces the camera as it stood
// when the system was made.
class FloatingTextSystem final : public IFloatingTextSystem {
public:
    static constexpr std::string_view TemplateAddress = "Views.FloatingText";

    // Resolves IAssetsProvider and ICameraSystem from the service locator.
    FloatingTextSystem();

    void ShowText(float value, const FloatingTextParams& prms) override;
    // Every frame: views whose rise has completed go back to the pool.
    void Update();

    std::size_t FreeCount() const { return _freeViews.size(); }
    std::size_t ActiveCount() const { return _activeViews.size(); }

private:
    FloatingTextView* ClaimView();

    Assets::IAssetsProvider& _assetsProvider;
    std::vector<Engine::Handle<FloatingTextView>> _freeViews;
    std::vector<Engine::Handle<FloatingTextView>> _activeViews;
    Engine::Quaternion _viewRotation;
};

}  // namespace Game::Systems::FloatingNumbers
