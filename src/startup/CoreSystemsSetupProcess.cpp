/*
 * Creates the core systems one by one, stores each in the model and registers most of them in the
 * model's locator by interface. The locator is installed in SL first, so later constructors can
 * resolve through it. The model owns the systems; the locator is handed raw pointers.
 */
#include "startup/CoreSystemsSetupProcess.h"

#include "core/services/SL.h"
#include "economy/resources/ResourceProfile.h"
#include "economy/resources/ResourceRestorableProfile.h"
#include "profile/universal/UniversalProfileContainer.h"
#include "startup/CoreSystemsModel.h"

namespace Game {

void CoreSystemsSetupProcess::Setup() {
    SetupServiceLocator();
    SetupProfileController();
    SetupBalance();
    SetupMainThreadDispatcher();
    SetupSignalBus();
    SetupInteractive();
    SetupFrameSignalsDispatcher();
    SetupVfxSystem();
    SetupAssetsProvider();
}

void CoreSystemsSetupProcess::ReleaseServiceLocator(const Services::SimpleServiceLocator& locator) {
    // The comparison protects a newer model: if B's set-up has installed B's locator, destroying
    // the older model A leaves B's in place.
    if (Services::SL::_serviceLocator == &locator) Services::SL::Install(nullptr);
}

void CoreSystemsSetupProcess::SetupServiceLocator() { Services::SL::Install(&_model.ServiceLocator); }

void CoreSystemsSetupProcess::SetupProfileController() {
    // The container classes must be known before the profile is read.
    Velto::Profile::UniversalProfileContainer::AddType<Data::ResourceProfile>();
    Velto::Profile::UniversalProfileContainer::AddType<Data::ResourceRestorableProfile>();
    _model.ProfileController = std::make_unique<GameProfileController>();
    // Init and Start run here, before the balance, dispatcher and signal bus exist, so neither may
    // resolve those services. The controller itself is not registered; it is reached through the
    // model.
    _model.ProfileController->Init();
    _model.ProfileController->Start();
}

void CoreSystemsSetupProcess::SetupBalance() {
    _model.BalanceSystem = std::make_unique<Game::BalanceSystem>();
    // Has to come before Model() is registered below, which passes on the model made here.
    _model.BalanceSystem->CreateModel();
    RegisterService<IBalanceProvider>(_model.BalanceSystem.get());
    RegisterService<BalanceModel>(_model.BalanceSystem->Model());
}

void CoreSystemsSetupProcess::SetupMainThreadDispatcher() {
    _model.MainThreadDispatcher = std::make_unique<Dispatch::MainThreadDispatcher>();
    RegisterService<Dispatch::IMainThreadDispatcher>(_model.MainThreadDispatcher.get());
}

void CoreSystemsSetupProcess::SetupSignalBus() {
    _model.SignalBus = std::make_unique<Signals::SignalBus>();
    RegisterService<Signals::ISignalBus>(_model.SignalBus.get());
}

void CoreSystemsSetupProcess::SetupInteractive() {
    _model.InteractiveBlocker = std::make_unique<Interactive::InteractiveBlocker>();
    RegisterService<Interactive::IInteractiveBlocker>(_model.InteractiveBlocker.get());
}

void CoreSystemsSetupProcess::SetupFrameSignalsDispatcher() {
    // Takes the bus directly instead of resolving it, so SetupSignalBus must have run; otherwise
    // this would dereference a null pointer. Like the profile controller, it is kept in the model
    // without being registered.
    _model.FrameSignalsDispatcher = std::make_unique<Frames::FrameSignalsDispatcher>(*_model.SignalBus);
}

void CoreSystemsSetupProcess::SetupVfxSystem() {
    _model.VfxSystem = std::make_unique<Vfx::VfxSystem>();
    RegisterService<Vfx::IVfxSystem>(_model.VfxSystem.get());
}

void CoreSystemsSetupProcess::SetupAssetsProvider() {
    _model.AssetsProvider = std::make_unique<Assets::AddressAssetsProvider>();
    RegisterService<Assets::IAssetsProvider>(_model.AssetsProvider.get());
}

}  // namespace Game
