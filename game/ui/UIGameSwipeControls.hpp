#pragma once
// The steering control over the game view. A drag (one finger, or the mouse held down) reports
// where it began and how far the pointer moves, in viewport units of the UI camera (0..1 from the
// left to the right edge and from the bottom to the top edge); the burglar walks along the offset
// from where the finger went down. Keys (WASD, arrows), the gamepad's d-pad and its left stick
// report a direction as well. The control follows the current stage: on while it is active, off
// otherwise; switching it off ends a drag in progress and lets go of the keys' direction.
//
// A drag begins where the pointer went down (not where it passed the drag threshold), and each
// step's delta is taken between the positions seen, so the deltas always add up to the offset
// from that origin.

#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UiBehaviour.hpp"
#include "game/ui/SteeringKeys.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <glm/vec2.hpp>

namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game::UI {

class UIGameSwipeControls : public engine::ui::UiBehaviour,
                            public Project::Game::ILevelItemComponent,
                            public engine::ui::BeginDragHandler,
                            public engine::ui::DragHandler,
                            public engine::ui::EndDragHandler {
  public:
    using Injects = engine::di::Inject<Project::Game::LevelsController>;

    /// A drag began at this viewport position.
    engine::Event<glm::vec2> onBeginDrag;
    /// The pointer moved by this viewport delta since the last step.
    engine::Event<glm::vec2> onDrag;
    /// The drag ended at this viewport position.
    engine::Event<glm::vec2> onEndDrag;
    /// The keys' or stick's direction changed: a unit screen direction (x right, y up), or zero.
    engine::Event<glm::vec2> onStickDirection;

    engine::Handle<engine::GameObject> _gameObject;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_gameObject", &UIGameSwipeControls::_gameObject));
    }

    /// Composition: follows the levels controller's levels, their stages and their activation.
    void Initialize(Project::Game::LevelsController& levelsController);
    void Initialize() override {}
    void Restart(bool) override {}
    /// On or off; either way a drag in progress ends at the last position seen.
    void SetActive(bool value) override;

    bool IsControlActive() const { return isActive_; }
    bool IsDrag() const { return _isDrag; }
    /// Width over height of the screen the drag is measured on; viewport deltas times this along
    /// x are in the same units as along y.
    float GetAspect() const;
    glm::vec2 GetStickDirection() const { return stickDirection_; }

    void OnBeginDrag(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnEndDrag(const engine::ui::PointerEventData& data) override;

  protected:
    bool TakesFrameCalls() const override { return true; }
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnAppFocus(bool hasFocus) override;

  private:
    void OnLevelItemSet(int levelId, Project::Game::LevelItem* levelItem);
    void OnLevelStageSet(Project::Game::LevelStageItem* levelStageItem);
    void OnStageActive(Project::Game::LevelStageItem* levelStageItem, bool value);
    glm::vec2 ToViewport(const engine::ui::PointerEventData& data, glm::vec2 screenPosition);
    void EndDrag(glm::vec2 endPosition);
    void UpdateStick();

    engine::Handle<engine::render::Camera> _uiCamera;
    bool isActive_ = false;
    bool _isDrag = false;
    glm::vec2 _startPosition{0.0f};
    glm::vec2 _currentPosition{0.0f};
    glm::vec2 _deltaPosition{0.0f};
    SteeringKeys keys_;
    glm::vec2 stickDirection_{0.0f};
};

}  // namespace Corvane::Pilfero::Game::UI
