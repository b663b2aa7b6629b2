#pragma once
// A headless world with the UI and tween systems, a canvas, and a journal of what screens and
// panels report. Frames are 1/8 s (exact in binary), so four frames make the 0.5 s animations.

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::UI::test {

inline constexpr float kFrame = 0.125f;

class ScreenFixture : public ::testing::Test {
  protected:
    engine::World world;
    engine::ui::UiSystem& ui = world.AddSystem<engine::ui::UiSystem>(world);
    engine::tween::TweenSystem& tweens = world.AddSystem<engine::tween::TweenSystem>();
    engine::GameObject& canvasObject = MakeCanvas();
    std::vector<std::string> journal;

    /// Runs frames of 1/8 s for `seconds` (a multiple of 1/8).
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    /// A UI element under the canvas (or `parent`).
    engine::GameObject& MakeElement(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject& go =
            world.CreateGameObject(name, parent != nullptr ? parent : &canvasObject.GetTransform());
        go.AddComponent<engine::ui::RectTransform>();
        return go;
    }

    /// A panel root with a canvas group.
    engine::ui::CanvasGroup& MakeGroup(const std::string& name, engine::Transform* parent = nullptr) {
        return MakeElement(name, parent).AddComponent<engine::ui::CanvasGroup>();
    }

    /// A callback that notes `label` in the journal.
    std::function<void()> Note(std::string label) {
        return [this, label = std::move(label)] { journal.push_back(label); };
    }

  private:
    engine::GameObject& MakeCanvas() {
        engine::GameObject& go = world.CreateGameObject("Canvas");
        go.AddComponent<engine::ui::Canvas>();
        return go;
    }
};

}  // namespace Corvane::UI::test
