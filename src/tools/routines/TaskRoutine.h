#pragma once

#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/Task.h"

namespace Velto::Tools::Routines {

// A wait object over a task: a routine awaiting it resumes once the task has
// ended in any way (completed, faulted or cancelled).
class TaskRoutine : public Engine::CustomYieldInstruction {
public:
    explicit TaskRoutine(Engine::Task<void> task) : task(std::move(task)) {}

    // An empty task handle has nothing to wait for.
    bool keepWaiting() const override { return task.IsValid() && !task.IsCompleted(); }

    Engine::Task<void> task;
};

}  // namespace Velto::Tools::Routines
