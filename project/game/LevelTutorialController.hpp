#pragma once
// A stage's tutorial, as the stage item sees it: switched on when a tutorial level runs it.

#include "engine/core/Component.hpp"
#include "project/game/ILevelItemComponent.hpp"

namespace Corvane::Project::Game {

class LevelTutorialController : public engine::Component, public ILevelItemComponent {
  public:
    void Initialize() override { isActive_ = false; }
    void Restart(bool) override { isActive_ = false; }
    void SetActive(bool value) override { isActive_ = value; }
    bool IsActive() const { return isActive_; }

  private:
    bool isActive_ = false;
};

}  // namespace Corvane::Project::Game
