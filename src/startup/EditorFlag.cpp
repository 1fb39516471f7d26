/*
 * A test override, even one of false, wins over the platform's answer.
 */
#include "startup/EditorFlag.h"

#include "engine/platform/Platform.h"

namespace Game {

bool EditorFlag::IsEditor() { return _override.value_or(Engine::Platform::IsEditor()); }

}  // namespace Game
