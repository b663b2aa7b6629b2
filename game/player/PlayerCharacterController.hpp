#pragma once
// The burglar. The burglar's movement and animation build on this; what is
// here already places him at the stage's start point whenever a stage starts or restarts.

#include "engine/core/Component.hpp"
#include "engine/di/Inject.hpp"

namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game {

class PlayerCharacterController : public engine::Component {
  public:
    using Injects = engine::di::Inject<Project::Game::LevelsController>;
    void Initialize(Project::Game::LevelsController& levelsController);

  private:
    void OnLevelItemSet(int levelId, Project::Game::LevelItem* levelItem);
    void OnLevelStageSet(Project::Game::LevelStageItem* stage);
    void OnStageStart(Project::Game::LevelStageItem* stage);
    void PlaceAtStart(Project::Game::LevelStageItem& stage);
};

}  // namespace Corvane::Pilfero::Game
