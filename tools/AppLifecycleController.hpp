#pragma once
// The lifecycle hub: re-broadcasts the engine's lifecycle callbacks as events so plain objects can
// react to them, and adds a late start one frame after start. It lives in the scene that was
// active when it was made and ends with it.

#include "engine/core/Event.hpp"
#include "tools/AutoCreateSingleton.hpp"

namespace Corvane::Tools {

class AppLifecycleController : public AutoCreateSingleton<AppLifecycleController> {
  public:
    engine::Event<bool> onApplicationFocus;
    engine::Event<bool> onApplicationPause;
    engine::Event<> onCreate;
    engine::Event<> onStart;
    engine::Event<> onLateStart;
    engine::Event<float> onUpdate;
    engine::Event<float> onFixedUpdate;
    engine::Event<float> onLateUpdate;
    engine::Event<> onApplicationQuit;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override { onUpdate.Raise(deltaTime); }
    void OnFixedUpdate(float fixedDeltaTime) override { onFixedUpdate.Raise(fixedDeltaTime); }
    void OnLateUpdate(float deltaTime) override { onLateUpdate.Raise(deltaTime); }
    void OnAppFocus(bool hasFocus) override { onApplicationFocus.Raise(hasFocus); }
    void OnAppPause(bool paused) override { onApplicationPause.Raise(paused); }
    void OnAppQuit() override { onApplicationQuit.Raise(); }

  private:
    engine::Routine StartupRoutine();
};

}  // namespace Corvane::Tools
