#include "project/LoadingController.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

#include <algorithm>
#include <cmath>

namespace Corvane::Project {

LoadingController::~LoadingController() {
    if (auto* hub = _lifecycleController.Get()) hub->onLateStart.Remove<&LoadingController::OnStart>(this);
}

void LoadingController::Initialize(Tools::AppLifecycleController& lifecycleController) {
    _lifecycleController = &lifecycleController;
    lifecycleController.onLateStart.Resubscribe<&LoadingController::OnStart>(this);
}

void LoadingController::OnStart() {
    LoadNextScene(nullptr, nullptr);
}

void LoadingController::LoadNextScene(Action loadCallback, Action finishCallback) {
    auto* hub = _lifecycleController.Get();
    if (hub == nullptr) return;
    const int next = hub->GetWorld().ActiveScene().BuildIndex() + 1;
    LoadScene(next, std::move(loadCallback), std::move(finishCallback));
}

void LoadingController::LoadScene(int scene, Action loadCallback, Action finishCallback) {
    auto* hub = _lifecycleController.Get();
    if (hub == nullptr) return;
    engine::log::Info("LoadingController", "LoadScene", "scene = {}", scene);
    hub->StartRoutine(LoadSceneRoutine(scene, std::move(loadCallback), std::move(finishCallback)));
}

engine::Routine LoadingController::LoadSceneRoutine(int scene, Action loadCallback, Action finishCallback) {
    const engine::LifeWatch alive = guard_.Watch();
    engine::World& world = _lifecycleController->GetWorld();
    auto operation = world.LoadSceneAsync(scene, engine::LoadSceneMode::Single);
    operation->SetAllowSceneActivation(false);
    float progress = 0.0f;
    while (!operation->IsDone() && progress < 0.9f) {
        progress = operation->Progress();
        onProgress.Raise(progress);
        co_await engine::WaitNextFrame{};
        // The controller went with its scene: whatever replaced that scene stays, so the load it
        // held is not let go, and nothing of the controller is touched.
        if (!alive) co_return;
    }
    if (loadCallback) loadCallback();
    // The bar climbs to 1 within this frame, one event per step of the frame time. While game time
    // stands still (time scale 0) real frame time is used, and with no frame time at all the bar
    // goes to 1 in one step, so the loading never waits on a stopped clock.
    const engine::Time& time = world.GetTime();
    float step = time.deltaTime > 0.0f ? time.deltaTime : time.unscaledDeltaTime;
    if (step <= 0.0f) step = 1.0f;
    // The steps are counted, not summed until the sum reaches 1: a step too small to change the
    // sum would never get there. A tiny step (a nearly stopped clock) is widened so the climb
    // takes at most kMaxClimbSteps events.
    const float start = std::clamp(progress, 0.0f, 1.0f);
    const double needed = std::ceil(static_cast<double>(1.0f - start) / static_cast<double>(step));
    const int steps = progress < 1.0f ? static_cast<int>(std::clamp(needed, 1.0, double{kMaxClimbSteps})) : 0;
    const double increment = needed > kMaxClimbSteps ? (1.0 - start) / kMaxClimbSteps : step;
    for (int i = 1; i <= steps; ++i) {
        progress = i == steps ? 1.0f : std::clamp(static_cast<float>(start + increment * i), 0.0f, 1.0f);
        onProgress.Raise(progress);
    }
    operation->SetAllowSceneActivation(true);
    while (!operation->IsDone()) co_await engine::WaitNextFrame{};
    if (finishCallback) finishCallback();
}

}  // namespace Corvane::Project
