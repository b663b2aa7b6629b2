#pragma once
// Shows the swipe hint each time a level becomes active (every level, every restart) and hides it as
// soon as the player starts a swipe or the level stops.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "project/game/ui/UITutorHandPanel.hpp"

#include <glm/vec2.hpp>

namespace Corvane::Pilfero::Game::UI {
class UIGameSwipeControls;
}

namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Project::Game::UI {

class UITutorHandController : public engine::Component {
  public:
    using Injects = engine::di::Inject<LevelsController, Pilfero::Game::UI::UIGameSwipeControls>;

    engine::Handle<UITutorHandPanel> _tutorHandPanel;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_tutorHandPanel", &UITutorHandController::_tutorHandPanel));
    }

    void Initialize(LevelsController& levelsController);
    void Initialize(Pilfero::Game::UI::UIGameSwipeControls& swipeControls);

    bool IsShown() const { return _isShown; }

  private:
    void OnLevelItemSet(int levelIndex, LevelItem* levelItem);
    void OnLevelStageItemSet(LevelStageItem* stage);
    void OnLevelStageItemActive(LevelStageItem*, bool) {}
    void OnLevelItemActive(LevelItem* levelItem, bool active);
    void OnBeginDrag(glm::vec2 point);
    void Show();
    void Hide();

    bool _isShown = false;
};

}  // namespace Corvane::Project::Game::UI
