#include "project/StartupProgress.hpp"

#include "engine/core/World.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelItem.hpp"
#include "project/game/LevelStageItem.hpp"
#include "project/game/LevelsController.hpp"
#include "project/game/ui/UILevelInfoScreen.hpp"

namespace Corvane::Project {

namespace {
bool LevelInfoShown(const engine::World& world) {
    auto* screen = world.FindFirstActive<Game::UI::UILevelInfoScreen>();
    if (screen == nullptr) return false;
    const engine::GameObject* root =
        screen->_gameObject ? screen->_gameObject.Get() : &screen->GetGameObject();
    return root->ActiveInHierarchy();
}
}  // namespace

engine::AppHooks::Progress StartupProgress(const engine::World& world) {
    engine::AppHooks::Progress progress;
    progress.screenShown = LevelInfoShown(world);
    auto* controller = world.FindFirstActive<Game::GameController>();
    auto* levels = world.FindFirstActive<Game::LevelsController>();
    auto* level = levels != nullptr ? levels->GetCurrentLevelItem() : nullptr;
    auto* stage = level != nullptr ? level->GetCurrentStageItem() : nullptr;
    progress.playable = controller != nullptr && !controller->IsLoading() && stage != nullptr &&
                        stage->IsActive() && !progress.screenShown;
    return progress;
}

}  // namespace Corvane::Project
