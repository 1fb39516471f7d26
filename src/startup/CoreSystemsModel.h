/*
 * Owns the core systems and the locator through which other code finds them. The pointers start
 * out null and are filled by the set-up steps. Members are destroyed in reverse order of
 * declaration, so their order here matters.
 */
#pragma once

#include <memory>

#include "balance/BalanceSystem.h"
#include "core/assets/AddressAssetsProvider.h"
#include "core/dispatch/MainThreadDispatcher.h"
#include "core/frames/FrameSignalsDispatcher.h"
#include "core/input/InteractiveBlocker.h"
#include "core/services/SimpleServiceLocator.h"
#include "core/signals/SignalBus.h"
#include "core/vfx/VfxSystem.h"
#include "profile/game/GameProfileController.h"

namespace Game {

// The core systems, made by CoreSystemsSetupProcess and kept for the run.
class CoreSystemsModel {
public:
    CoreSystemsModel() = default;
    // Takes its locator back out of SL before the systems go.
    ~CoreSystemsModel();
    CoreSystemsModel(const CoreSystemsModel&) = delete;
    CoreSystemsModel& operator=(const CoreSystemsModel&) = delete;

    // Declared first and so destroyed last: the systems below go while the locator they are
    // registered in still exists.
    Services::SimpleServiceLocator ServiceLocator;
    std::unique_ptr<GameProfileController> ProfileController;
    std::unique_ptr<Game::BalanceSystem> BalanceSystem;
    std::unique_ptr<Dispatch::MainThreadDispatcher> MainThreadDispatcher;
    std::unique_ptr<Signals::SignalBus> SignalBus;
    // Built on a reference to SignalBus, so it must stay below it to be destroyed first.
    std::unique_ptr<Frames::FrameSignalsDispatcher> FrameSignalsDispatcher;
    std::unique_ptr<Vfx::VfxSystem> VfxSystem;
    std::unique_ptr<Assets::AddressAssetsProvider> AssetsProvider;
    std::unique_ptr<Interactive::InteractiveBlocker> InteractiveBlocker;
};

}  // namespace Game
