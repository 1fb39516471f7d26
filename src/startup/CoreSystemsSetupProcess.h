#pragma once

#include "startup/CoreSystemsModel.h"

namespace Game {

// Makes the core systems in their fixed order. Each constructor may resolve
// only what an earlier step registered, so the order is the dependency order.
class CoreSystemsSetupProcess {
public:
    explicit CoreSystemsSetupProcess(CoreSystemsModel& model) : _model(model) {}

    void Setup();

    // Registers under T in the core model's locator.
    template <class T, class TServ>
    void RegisterService(TServ* service) {
        _model.ServiceLocator.Register<T>(service);
    }

    // Uninstalls `locator` from SL when it is the installed one.
    static void ReleaseServiceLocator(const Services::SimpleServiceLocator& locator);

private:
    void SetupServiceLocator();
    void SetupProfileController();
    void SetupBalance();
    void SetupMainThreadDispatcher();
    void SetupSignalBus();
    void SetupInteractive();
    void SetupFrameSignalsDispatcher();
    void SetupVfxSystem();
    void SetupAssetsProvider();

    CoreSystemsModel& _model;
};

}  // namespace Game
