#pragma once
// A headless world with the UI and tween systems, a canvas, and one level of one stage built in code,
// driven through the events the level flow raises. Frames are 1/8 s (exact in binary), so four
// frames make the 0.5 s animations.

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/items/LevelWorthItemsController.hpp"
#include "game/items/WorthMoneyInteractiveItem.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/configs/LevelConfig.hpp"
#include "project/game/LevelItem.hpp"
#include "project/game/LevelsController.hpp"
#include "project/settings/SettingsController.hpp"
#include "services/haptics/Haptics.hpp"
#include "tools/RoutinesController.hpp"
#include "tools/VibrationController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Pilfero::Game::UI::test {

inline constexpr float kFrame = 0.125f;

/// Records the haptic presets played.
class FakeHaptics : public Services::IHaptics {
  public:
    bool supported = true;
    std::vector<Tools::EVibrationType> played;
    bool IsSupported() const override { return supported; }
    void Play(int preset) override { played.push_back(static_cast<Tools::EVibrationType>(preset)); }
    void Vibrate() override {}
    void InitializePlatform() override {}
    void ReleasePlatform() override {}
};

/// The vibration controller of the game code (its Instance) playing into FakeHaptics; vibration is
/// on without stored settings.
class VibrationStandIn : public Tools::IVibrationSetting {
  public:
    VibrationStandIn() {
        vibration.SetHaptics(haptics);
        vibration.Initialize();
        vibration.Initialize(*this);
    }
    ~VibrationStandIn() override { vibration.LateDispose(); }
    VibrationStandIn(const VibrationStandIn&) = delete;
    VibrationStandIn& operator=(const VibrationStandIn&) = delete;

    bool VibrationEnable() const override { return true; }
    engine::Event<bool>& VibrationEnableEvent() override { return onVibrationEnable; }
    int Count(Tools::EVibrationType type) const {
        return static_cast<int>(std::count(haptics->played.begin(), haptics->played.end(), type));
    }

    engine::Event<bool> onVibrationEnable;
    std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
    Tools::VibrationController vibration;
};

class StageFixture : public ::testing::Test {
  protected:
    StageFixture() {
        Tools::RoutinesController::Instance();
        config._maxWorthValues = 100;
        config._scoresStars = {30, 60, 90};
        auto& levelObject = world.CreateGameObject("Level");
        level = &levelObject.AddComponent<Project::Game::LevelItem>();
        stage = &world.CreateGameObject("Stage", &levelObject.GetTransform())
                     .AddComponent<Project::Game::LevelStageItem>();
        level->_stages = {stage};
        // One valuable, so the stage has something to take and does not ask to leave at once.
        auto& valuables = world.CreateGameObject("Valuables", &stage->GetTransform());
        auto& items = valuables.AddComponent<Pilfero::Game::LevelWorthItemsController>();
        items._items.emplace_back(&world.CreateGameObject("Valuable", &valuables.GetTransform())
                                       .AddComponent<Pilfero::Game::WorthMoneyInteractiveItem>());
        stage->_interactiveItemsController = &items;
        levels = &world.CreateGameObject("Levels").AddComponent<Project::Game::LevelsController>();
    }

    /// Runs frames of 1/8 s for `seconds` (a multiple of 1/8).
    void Run(float seconds) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) world.Step(kFrame);
    }

    /// The level flow announcing the level and its first stage, as a level swap does.
    void SetUpLevel(int index = 0) {
        levels->onLevelConfigSet.Raise(index, &config);
        level->Initialize();
        // The stage's configs directly: the level's would measure the worth of no valuables.
        stage->SetConfigs(&gameConfigs, nullptr, &config);
        level->Restart(true);
        levels->onLevelItemSet.Raise(index, level);
        level->onLevelStageSet.Raise(stage);
    }

    /// A UI element under the canvas (or `parent`).
    engine::GameObject& MakeElement(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject& go =
            world.CreateGameObject(name, parent != nullptr ? parent : &canvas.GetTransform());
        go.AddComponent<engine::ui::RectTransform>();
        return go;
    }

    engine::World world;
    engine::ui::UiSystem& ui = world.AddSystem<engine::ui::UiSystem>(world);
    engine::tween::TweenSystem& tweens = world.AddSystem<engine::tween::TweenSystem>();
    engine::GameObject& canvas = MakeCanvas();
    Project::Configs::GameConfigs gameConfigs;  // alarm countdown 5 s
    Project::Configs::LevelConfig config;
    Project::Game::LevelsController* levels = nullptr;
    Project::Game::LevelItem* level = nullptr;
    Project::Game::LevelStageItem* stage = nullptr;

  private:
    engine::GameObject& MakeCanvas() {
        engine::GameObject& go = world.CreateGameObject("Canvas");
        go.AddComponent<engine::ui::Canvas>();
        return go;
    }
};

}  // namespace Corvane::Pilfero::Game::UI::test
