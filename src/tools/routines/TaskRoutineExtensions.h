#pragma once

#include <memory>

#include "engine/routines/Task.h"
#include "tools/routines/TaskRoutine.h"

namespace Velto::Tools::Routines {

class TaskRoutineExtensions {
public:
    // co_await *TaskRoutineExtensions::ToRoutine(task) (or the shared pointer itself).
    template <class T>
    static std::shared_ptr<TaskRoutine> ToRoutine(const Engine::Task<T>& task) {
        return std::make_shared<TaskRoutine>(Engine::Task<void>(task));
    }
};

}  // namespace Velto::Tools::Routines
