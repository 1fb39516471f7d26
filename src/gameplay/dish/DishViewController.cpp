/*
 * Keeps one list of handles to dish views and finds a view by the dish it shows. Creating a view
 * goes from the dish's type to a balance entry, then to a prototype asset, then to an instance
 * bound to the dish. Teleporting and destroying search the list and do nothing when no live view
 * matches.
 */
#include "gameplay/dish/DishViewController.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/BalanceModel.h"
#include "balance/models/dish/DishData.h"
#include "balance/models/dish/DishView.h"
#include "core/assets/AssetProviderExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/services/SL.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "gameplay/dish/DishView.h"
#include "gameplay/dish/IDishInfo.h"
#include "tools/log/Log.h"

namespace Game::Dish {

using Services::SL;
using Velto::Tools::Log::Log;

namespace {

// Dishes are matched by address, not by content, so two equal dishes keep separate views. A
// destroyed or uninitialised view matches nothing.
bool Shows(const Engine::Handle<DishView>& view, const IDishInfo& dishInfo) {
    return view && view->ViewModel() != nullptr && &view->ViewModel()->DishInfo() == &dishInfo;
}

}  // namespace

DishViewController::DishViewController()
    : _assetsProvider(SL::Resolve<Assets::IAssetsProvider>()), _balanceModel(SL::Resolve<BalanceModel>()) {
    _dishViews.reserve(16);
}

// The view keeps a pointer to the dish, so destroy the view before the dish goes. Existing views
// are not checked: a second call for the same dish adds a second view, and lookups return the
// older one.
void DishViewController::CreateDishView(const IDishInfo& dishInfo, const Engine::Vector3& position) {
    const auto entry = _balanceModel.DishViewMap.find(dishInfo.Balance().DishType);
    if (entry == _balanceModel.DishViewMap.end()) {
        Log::Error(this, fmt::format("There is no dish view for dish type {0}", Models::ToString(dishInfo.Balance().DishType)));
        return;
    }
    DishView* proto = nullptr;
    Assets::AssetProviderExtensions::GetComponent(_assetsProvider, entry->second->AssetId, proto);
    // A prototype that did not load leaves the dish without a view.
    if (proto == nullptr) return;
    DishView& view = Engine::Instantiate(*proto, position, Engine::Quaternion::Identity());
    view.Init(DishViewModel(dishInfo));
    _dishViews.emplace_back(&view);
}

void DishViewController::TeleportDish(const IDishInfo& dishInfo, const Engine::Vector3& position) {
    if (DishView* view = FindDishView(dishInfo)) view->Teleport(position, Engine::Quaternion::Identity());
}

void DishViewController::DestroyDishView(const IDishInfo& dishInfo) {
    const auto it = std::find_if(_dishViews.begin(), _dishViews.end(),
                                 [&dishInfo](const auto& view) { return Shows(view, dishInfo); });
    if (it == _dishViews.end()) return;
    if (DishView* view = it->Get()) Engine::SceneObject::Destroy(view->GetSceneObject());
    _dishViews.erase(it);
}

void DishViewController::DestroyAllViews() {
    for (const auto& view : _dishViews) {
        // Handles whose view is already gone are skipped here, then dropped by the clear.
        if (view) Engine::SceneObject::Destroy(view->GetSceneObject());
    }
    _dishViews.clear();
}

DishView* DishViewController::FindDishView(const IDishInfo& dishInfo) const {
    for (const auto& view : _dishViews) {
        if (Shows(view, dishInfo)) return view.Get();
    }
    return nullptr;
}

}  // namespace Game::Dish
