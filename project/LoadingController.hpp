#pragma once
// Waits for the lifecycle hub's late start, then loads the scene after the active one in the build
// order, reporting progress from 0 to 1. The routine runs on the hub, not on the scene being left,
// so it outlives this controller when the controller's scene goes first: it then ends at its next
// step without touching the controller.

#include "engine/core/Event.hpp"
#include "engine/core/LifeGuard.hpp"
#include "engine/core/Routine.hpp"
#include "engine/di/Inject.hpp"
#include "tools/AppLifecycleController.hpp"

#include <functional>

namespace Corvane::Project {

class LoadingController {
  public:
    /// The most progress events of the bar's climb to 1 within one frame.
    static constexpr int kMaxClimbSteps = 10000;

    using Injects = engine::di::Inject<Tools::AppLifecycleController>;
    using Action = std::function<void()>;

    LoadingController() = default;
    LoadingController(const LoadingController&) = delete;
    LoadingController& operator=(const LoadingController&) = delete;
    ~LoadingController();

    engine::Event<float> onProgress;

    void Initialize(Tools::AppLifecycleController& lifecycleController);

  private:
    void OnStart();
    void LoadNextScene(Action loadCallback, Action finishCallback);
    void LoadScene(int scene, Action loadCallback, Action finishCallback);
    engine::Routine LoadSceneRoutine(int scene, Action loadCallback, Action finishCallback);

    engine::Handle<Tools::AppLifecycleController> _lifecycleController;
    engine::LifeGuard guard_;  // declared last: it ends the routine's watch before the rest goes
};

}  // namespace Corvane::Project
