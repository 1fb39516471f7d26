/*
 * The destructor's body runs while the locator member still exists.
 */
#include "startup/CoreSystemsModel.h"

#include "startup/CoreSystemsSetupProcess.h"

namespace Game {

CoreSystemsModel::~CoreSystemsModel() { CoreSystemsSetupProcess::ReleaseServiceLocator(ServiceLocator); }

}  // namespace Game
