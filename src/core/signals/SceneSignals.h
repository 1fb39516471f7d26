/*
 * Signals around a scene change. The first hands its subscribers a delegate instead of a scene
 * type, so one of them has to call it; the other two carry just the scene type.
 */
#pragma once

#include <utility>

#include "core/models/SceneType.h"
#include "core/signals/ISignal.h"
#include "tools/delegates/Delegate.h"

namespace Game::Signals {

struct SceneSignals {
    // A scene change is prepared; calling StartChangeAction starts it.
    struct ChangeNeedToBeStarted : ISignal {
        ChangeNeedToBeStarted() = default;
        explicit ChangeNeedToBeStarted(Velto::Tools::Delegate<void()> startChangeAction)
            : StartChangeAction(std::move(startChangeAction)) {}

        // Empty in a default-made signal, so it has to be set before a handler can call it.
        Velto::Tools::Delegate<void()> StartChangeAction;
    };
    struct ChangeStarted : ISignal {
        ChangeStarted() = default;
        explicit ChangeStarted(Models::SceneType sceneType) : SceneType(sceneType) {}

        Models::SceneType SceneType{};
    };
    struct ChangeFinished : ISignal {
        ChangeFinished() = default;
        explicit ChangeFinished(Models::SceneType sceneType) : SceneType(sceneType) {}

        Models::SceneType SceneType{};
    };
};

}  // namespace Game::Signals
