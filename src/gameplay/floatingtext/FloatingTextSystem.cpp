/*
 * Shows numbers by moving text views between a free list and an active list. ShowText claims a
 * view, sets it up and plays it; Update returns it to the free list once its rise is complete. A
 * prototype is instantiated only when no live free view remains, so Update has to run regularly
 * for views to be reused.
 */
#include "gameplay/floatingtext/FloatingTextSystem.h"

#include "core/assets/AssetProviderExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/services/SL.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Instantiate.h"
#include "gameplay/camera/ICameraSystem.h"
#include "gameplay/floatingtext/FloatingTextView.h"
#include "tools/log/Log.h"

namespace Game::Systems::FloatingNumbers {

using Services::SL;

FloatingTextSystem::FloatingTextSystem() : _assetsProvider(SL::Resolve<Assets::IAssetsProvider>()) {
    // Without a camera (already reported by the camera system) texts keep
    // the world's orientation.
    if (const Engine::Camera* camera = SL::Resolve<Cameras::ICameraSystem>().MainCamera()) {
        _viewRotation = camera->GetTransform().Rotation();
    }
}

void FloatingTextSystem::ShowText(float value, const FloatingTextParams& prms) {
    FloatingTextView* view = ClaimView();
    if (view == nullptr) return;
    // Everything is set before Play, which takes the label's colour as the start of the fade and
    // the transform's position and up direction as the path of the rise.
    view->SetColor(prms.Color);
    view->SetFontSize(prms.FontSize);
    view->SetText(value, prms.Format);
    view->SetPositionAndRotation(prms.StartPoint, _viewRotation);
    view->Play(prms.Length, prms.Duration);
}

FloatingTextView* FloatingTextSystem::ClaimView() {
    while (!_freeViews.empty()) {
        Engine::Handle<FloatingTextView> view = _freeViews.back();
        _freeViews.pop_back();
        // Views destroyed with their scene are not reused.
        if (!view) continue;
        _activeViews.push_back(view);
        return view.Get();
    }
    FloatingTextView* proto = nullptr;
    Assets::AssetProviderExtensions::GetComponent(_assetsProvider, std::string(TemplateAddress), proto);
    if (proto == nullptr) {
        Velto::Tools::Log::Log::Error(this, "Can't make a floating text view");
        return nullptr;
    }
    FloatingTextView& view = Engine::Instantiate(*proto);
    _activeViews.emplace_back(&view);
    return &view;
}

// Compacts the active list in place and keeps its order. With A rising, B complete and C rising, A
// stays in slot 0, B goes to the free list, C moves to slot 1 and the list shrinks to 2. Destroyed
// views are dropped from it without being pooled.
void FloatingTextSystem::Update() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _activeViews.size(); ++i) {
        const Engine::Handle<FloatingTextView> view = _activeViews[i];
        if (!view) continue;
        if (view->IsComplete()) {
            view->Finish();
            _freeViews.push_back(view);
            continue;
        }
        _activeViews[kept++] = view;
    }
    _activeViews.resize(kept);
}

}  // namespace Game::Systems::FloatingNumbers
