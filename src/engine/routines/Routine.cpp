#include "engine/routines/Routine.h"

namespace Engine::Detail {

std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(Routine::Handle parent) noexcept {
    _parent = parent;
    parent.promise().child = _child;
    parent.promise().wait.SetNested();
    _child.promise().parent = parent;
    // Start the child now; the scheduler follows the chain from here on.
    return _child;
}

void NestedRoutineAwaiter::await_resume() {
    if (!_child) return;
    std::exception_ptr error = _child.promise().error;
    _parent.promise().child = {};
    _child.destroy();
    _child = {};
    if (error) std::rethrow_exception(error);
}

}  // namespace Engine::Detail
