/*
 * Raises the creation event only when this object is the instance, and runs start as a routine
 * that raises the late start one frame later.
 */
#include "tools/AppLifecycleController.hpp"

namespace Corvane::Tools {

void AppLifecycleController::OnCreate() {
    AutoCreateSingleton::OnCreate();
    if (IsInstance()) onCreate.Raise();
}

void AppLifecycleController::OnStart() {
    StartRoutine(StartupRoutine());
}

engine::Routine AppLifecycleController::StartupRoutine() {
    onStart.Raise();
    co_await engine::WaitNextFrame{};
    onLateStart.Raise();
}

}  // namespace Corvane::Tools
