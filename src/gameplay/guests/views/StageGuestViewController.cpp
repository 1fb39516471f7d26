/*
 * Maps guests to their scene views and carries gameplay requests to them, to the dish views, to
 * floating text and to effects. CreateGuestView must succeed before calls that look a guest up,
 * since the lookup throws when it finds nothing. Views are matched by the address of the guest's
 * info object, so that object has to stay in place while its view exists. Update runs the views,
 * while positions and random animations are pushed in by callers such as the guest states.
 */
#include "gameplay/guests/views/StageGuestViewController.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "balance/BalanceModel.h"
#include "balance/models/stage/GuestView.h"
#include "core/assets/AssetProviderExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/services/SL.h"
#include "core/vfx/VfxSystemExtensions.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Instantiate.h"
#include "gameplay/GameConstants.h"
#include "gameplay/floatingtext/IFloatingTextSystem.h"
#include "gameplay/guests/IStageGuestInfo.h"
#include "gameplay/guests/IStageGuestSeatModel.h"
#include "gameplay/guests/views/StageGuestView.h"
#include "gameplay/guests/views/StageGuestViewModel.h"
#include "gameplay/scene/SeatSceneData.h"
#include "gameplay/scene/StageSceneData.h"
#include "gameplay/scene/TableSceneData.h"
#include "tools/log/Log.h"

namespace Game::Waves {
namespace {

using Services::SL;
using Systems::FloatingNumbers::FloatingTextParams;
using Velto::Tools::Log::Log;

constexpr float PuffScale = 0.3f;
constexpr float DishSpacing = 0.25f;

bool Shows(const Engine::Handle<StageGuestView>& view, const Data::IStageGuestInfo& guestInfo) {
    // Compares identity, not content, so two guests with equal data stay distinct. An empty handle
    // stops the test before it is dereferenced.
    return view && &view->ViewModel()->GuestInfo() == &guestInfo;
}

// Damage and money numbers share size, length and duration here, so a change affects both.
FloatingTextParams GuestTextParams(const Engine::Vector3& start, const char* format, const Engine::Color& color) {
    FloatingTextParams params;
    params.StartPoint = start;
    params.Length = 2.0f;
    params.Duration = 1.0f;
    params.Format = format;
    params.FontSize = 1.5f;
    params.Color = color;
    return params;
}

}  // namespace

StageGuestViewController::StageGuestViewController()
    : _assetsProvider(SL::Resolve<Assets::IAssetsProvider>()),
      _balanceModel(SL::Resolve<BalanceModel>()),
      _sceneData(SL::Resolve<StageSceneData>()),
      _vfxSystem(SL::Resolve<Vfx::IVfxSystem>()),
      _floatingTextSystem(SL::Resolve<Systems::FloatingNumbers::IFloatingTextSystem>()) {
    // Starting room, not a limit; the vector grows past 32 views.
    _guestViews.reserve(32);
}

void StageGuestViewController::CreateGuestView(const Data::IStageGuestInfo& guestInfo) {
    const auto entry = _balanceModel.StageGuestViewMap.find(guestInfo.GuestType());
    StageGuestView* proto = nullptr;
    if (entry != _balanceModel.StageGuestViewMap.end()) {
        Assets::AssetProviderExtensions::GetComponent(_assetsProvider, entry->second->AssetId, proto);
    }
    const Engine::SceneObject* figure = GetGuestMeshProto();
    // Both the view prefab for the guest's type and a random figure are needed. On failure the
    // guest simply has no view: DestroyGuestView then ignores it, but calls through FindGuestView
    // throw.
    if (proto == nullptr || figure == nullptr) {
        Log::Error(this, "Can't make a guest view");
        return;
    }
    StageGuestView& view = Engine::Instantiate(*proto, guestInfo.Position(), guestInfo.Rotation());
    // Init runs before the view joins the list, because lookups and Update rely on its view model
    // and animator.
    view.Init(std::make_unique<StageGuestViewModel>(guestInfo, *figure));
    _guestViews.emplace_back(&view);
}

void StageGuestViewController::DestroyGuestView(const Data::IStageGuestInfo& guestInfo) {
    const auto it = std::find_if(_guestViews.begin(), _guestViews.end(),
                                 [&guestInfo](const auto& view) { return Shows(view, guestInfo); });
    if (it == _guestViews.end()) return;
    // Refers to the view itself, not to the list entry, so it stays usable after the erase below.
    StageGuestView& view = **it;
    _guestViews.erase(it);
    // The position has to be read while the scene object still exists.
    PlayGuestDestroyAnimation(view.GetTransform().Position());
    view.Deinit();
    Engine::SceneObject::Destroy(view.GetSceneObject());
}

void StageGuestViewController::DestroyAllViews() {
    for (const auto& view : _guestViews) {
        // A handle may be empty if its view was destroyed elsewhere; such entries stay in the list
        // until the clear below.
        if (!view) continue;
        view->Deinit();
        Engine::SceneObject::Destroy(view->GetSceneObject());
    }
    _guestViews.clear();
    _dishViewController.DestroyAllViews();
}

void StageGuestViewController::Update() {
    // Goes by index and rereads the size, so a list that grows during a view's step does not break
    // the loop.
    for (std::size_t i = 0; i < _guestViews.size(); ++i) {
        if (StageGuestView* view = _guestViews[i].Get()) view->DoUpdate();
    }
}

void StageGuestViewController::SyncGuestPositionAndRotation(const Data::IStageGuestInfo& guestInfo) {
    FindGuestView(guestInfo).SyncPositionAndRotation();
}

void StageGuestViewController::SetRandomAnimation(int animationsCount, const Data::IStageGuestInfo& guestInfo) {
    StageGuestView& view = FindGuestView(guestInfo);
    // The second bound is the last index: a count of 3 draws from 0 to 2, and a count of zero or
    // less always gives 0.
    view.SetRandomAnimationIndex(Engine::Random::Range(0, std::max(animationsCount, 1) - 1));
}

void StageGuestViewController::CreateDishView(const Dish::IDishInfo& dishInfo, int tableId, int indexInTable) {
    const auto& tables = _sceneData.Guests.Tables;
    // The table id is used directly as an index, and the negative check comes first because the
    // cast would hide the sign.
    if (tableId < 0 || static_cast<std::size_t>(tableId) >= tables.size()) {
        Log::Error(this, fmt::format("There is no table with id {0}", tableId));
        return;
    }
    Engine::Vector3 position = tables[static_cast<std::size_t>(tableId)]->DishesAnchor->Position();
    // Dishes line up along negative z from the anchor: index 0 sits on it, index 1 is 0.25 away
    // and index 2 is 0.5 away.
    position.z -= DishSpacing * static_cast<float>(indexInTable);
    _dishViewController.CreateDishView(dishInfo, position);
}

void StageGuestViewController::TeleportDishToSeat(const Dish::IDishInfo& dishInfo,
                                                  const Data::IStageGuestSeatModel& seat) {
    // Moves the existing dish view; none is created here, so CreateDishView has to come earlier.
    _dishViewController.TeleportDish(dishInfo, seat.SceneData().DishAnchor->Position());
}

void StageGuestViewController::DestroyDishView(const Dish::IDishInfo& dishInfo) {
    _dishViewController.DestroyDishView(dishInfo);
}

void StageGuestViewController::ShowDamageText(float damageValue, const Data::IStageGuestInfo& guestInfo) {
    // Starts two units above the guest, one higher than the money text, which keeps the two apart
    // when both appear.
    const Engine::Vector3 start = FindGuestView(guestInfo).GetTransform().Position() + Engine::Vector3{0.0f, 2.0f, 0.0f};
    // The minus sign is part of the format, so the damage is passed as a positive amount.
    _floatingTextSystem.ShowText(damageValue, GuestTextParams(start, "-{0}", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)));
}

void StageGuestViewController::ShowSoftText(float softValue, const Data::IStageGuestInfo& guestInfo) {
    const Engine::Vector3 start = FindGuestView(guestInfo).GetTransform().Position() + Engine::Vector3{0.0f, 1.0f, 0.0f};
    _floatingTextSystem.ShowText(softValue, GuestTextParams(start, "+{0}", Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)));
}

void StageGuestViewController::PlaySoftRewardVfx(const Data::IStageGuestInfo& guest) {
    const Data::IStageGuestSeatModel* seat = guest.Seat();
    if (seat == nullptr) throw std::logic_error("Missing seat");
    const SeatSceneData& seatData = seat->SceneData();
    // The seat's scene data picks the effect variant, so the choice belongs to the seat and not to
    // the guest or the reward size.
    const Vfx::VfxId id = seatData.UseLongResourcesVfx ? Vfx::VfxId::BucksLong : Vfx::VfxId::BucksShort;
    Vfx::VfxSystemExtensions::Spawn(_vfxSystem, id, seatData.ResourceVfxAnchor->Position(), true);
}

void StageGuestViewController::PlayGuestDestroyAnimation(const Engine::Vector3& pos) {
    // Takes a bare position instead of a guest, so it works after the view has left the list.
    Vfx::VfxSystemExtensions::Spawn(_vfxSystem, Vfx::VfxId::Poof, pos, Engine::Quaternion::Identity(),
                                    {PuffScale, PuffScale, PuffScale}, true);
}

StageGuestView& StageGuestViewController::FindGuestView(const Data::IStageGuestInfo& guestInfo) const {
    // A linear search on each call, so the cost of syncing all guests grows with the square of
    // their number.
    for (const auto& view : _guestViews) {
        if (Shows(view, guestInfo)) return *view;
    }
    throw std::logic_error(std::string());
}

const Engine::SceneObject* StageGuestViewController::GetGuestMeshProto() {
    // The addresses are turned into strings once, on the first call, and reused for later draws.
    static const auto addresses = [] {
        std::array<std::string, GameConstants::GuestAddressArray.size()> names;
        for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::string(GameConstants::GuestAddressArray[i]);
        return names;
    }();
    // The upper bound is included, hence the minus one to stay within the array.
    const int index = Engine::Random::Range(0, static_cast<int>(addresses.size()) - 1);
    Engine::SceneObject* figure = nullptr;
    // Stays null if the asset is not delivered, and CreateGuestView checks for that.
    _assetsProvider.GetAsset(addresses[static_cast<std::size_t>(index)], figure);
    return figure;
}

}  // namespace Game::Waves
