#pragma once
// The burglar's movement: he walks along the drag's offset from where the finger went down (a
// virtual joystick centred there), or along the keys' or stick's direction while no drag steers,
// at walking speed, or at running speed while the alarm is on. Screen right is world +x and screen
// up is world +z, whatever the camera. There is no acceleration and no dead zone beyond a zero
// offset: the speed jumps between 0 and the configured speed.
//
// The drag offset is measured in screen proportions: its viewport x is scaled by the screen's
// aspect, so a drag at 45 degrees on the screen walks at 45 degrees on any screen shape.

#include "engine/di/Inject.hpp"
#include "game/characters/CharacterMoveController.hpp"
#include "project/configs/PlayerConfig.hpp"

#include <glm/vec2.hpp>

namespace Corvane::Pilfero::Game {

namespace UI {
class UIGameSwipeControls;
}

class PlayerCharacterMoveController : public CharacterMoveController {
  public:
    /// An offset this long or shorter (in aspect-corrected viewport units) stands still.
    static constexpr float kMinOffset = 0.00001f;

    using Injects = engine::di::Inject<UI::UIGameSwipeControls, Project::Configs::PlayerConfig>;

    /// Composition: listens to the control's drags and key direction.
    void Initialize(UI::UIGameSwipeControls& swipeControls);
    /// Composition: the speeds.
    void Initialize(Project::Configs::PlayerConfig& playerConfig);
    using CharacterMoveController::Initialize;

    /// Enables or disables the behaviour; switching off also stops him at once (the alarm stays).
    void SetActive(bool value) override;

    /// The unit walking direction on the floor, or zero.
    const glm::vec3& GetDirection() const { return _direction; }
    /// [world units/s] the speed he moves at now, when he moves.
    float CurrentSpeed() const;

  protected:
    void OnUpdate(float deltaTime) override;

  private:
    void OnBeginDrag(glm::vec2 startPosition);
    void OnDrag(glm::vec2 deltaPosition);
    void OnEndDrag(glm::vec2 endPosition);
    void OnStickDirection(glm::vec2 direction);
    void UpdateDirection();

    glm::vec2 _startDragPosition{0.0f};
    glm::vec2 _currentDragPosition{0.0f};
    glm::vec3 _direction{0.0f};
    glm::vec2 stickDirection_{0.0f};
    bool dragging_ = false;
    engine::Handle<UI::UIGameSwipeControls> swipeControls_;
    Project::Configs::PlayerConfig* _playerConfig = nullptr;
};

}  // namespace Corvane::Pilfero::Game
