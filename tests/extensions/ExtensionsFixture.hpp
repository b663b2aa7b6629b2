/*
 * Builds the scene that the extension tests share and moves its time forward in fixed steps.
 * Elements made by a test hang under one canvas created with the fixture, and Run turns a length
 * in seconds into whole frames.
 */
#pragma once
// A headless world with the UI and tween systems and a canvas. Frames are 1/8 s (exact in binary).

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Corvane::Extensions::test {

inline constexpr float kFrame = 0.125f;

class ExtensionsFixture : public ::testing::Test {
  protected:
    engine::World world;
    engine::ui::UiSystem& ui = world.AddSystem<engine::ui::UiSystem>(world);
    engine::tween::TweenSystem& tweens = world.AddSystem<engine::tween::TweenSystem>();
    // Calls MakeCanvas while the fixture is being built, so it has to stay below world, which that
    // method uses.
    engine::GameObject& canvasObject = MakeCanvas();

    void Run(float seconds) {
        // Rounds to the nearest frame: 0.25 s gives 2 steps, 0.3 s also gives 2, and 0.05 s gives
        // none.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    engine::GameObject& MakeElement(const std::string& name) {
        engine::GameObject& go = world.CreateGameObject(name, &canvasObject.GetTransform());
        go.AddComponent<engine::ui::RectTransform>();
        return go;
    }
    template <class T>
    T& Make(const std::string& name) {
        return MakeElement(name).AddComponent<T>();
    }

  private:
    engine::GameObject& MakeCanvas() {
        engine::GameObject& go = world.CreateGameObject("Canvas");
        go.AddComponent<engine::ui::Canvas>();
        return go;
    }
};

}  // namespace Corvane::Extensions::test
