#pragma once
// Points at the exit once the stage needs the burglar to leave: on screen the hint sits on the
// exit; off screen (or within `_borderSize` of an edge) it stands at the screen border, turned by
// the heading from the burglar to the exit, with its arrow shown.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/di/Inject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/screens/PanelShowHide.hpp"

#include <glm/vec3.hpp>

#include <functional>

namespace Corvane::Pilfero::Game {
class PlayerCharacterController;
}

namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Project::Game::UI {

class UILevelExitHintPanel : public engine::Component {
  public:
    using Injects = engine::di::Inject<Pilfero::Game::PlayerCharacterController, LevelsController>;
    using Callback = std::function<void()>;
    static constexpr float kHideTime = 0.5f;
    /// The hide tweens the opacity toward this, so the hint stays fully opaque while it runs.
    static constexpr float kHideTarget = 5.0f;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    /// The hint's holder; moved and turned.
    engine::Handle<engine::ui::RectTransform> _arrowPanel;
    /// The arrow, drawn only while the exit is off screen.
    engine::Handle<engine::ui::Image> _arrowImage;
    /// [pixels] the margin that counts as off screen and keeps the arrow inside.
    float _borderSize = 100.0f;

    static constexpr auto Fields() {
        using engine::Field;
        using P = UILevelExitHintPanel;
        return std::make_tuple(Field("_gameObject", &P::_gameObject), Field("_canvas", &P::_canvas),
                               Field("_canvasGroup", &P::_canvasGroup), Field("_arrowPanel", &P::_arrowPanel),
                               Field("_arrowImage", &P::_arrowImage), Field("_borderSize", &P::_borderSize));
    }

    void Initialize(Pilfero::Game::PlayerCharacterController& playerCharacterController);
    void Initialize(LevelsController& levelsController);

    void Show(engine::Transform* followTransform);
    void Hide();
    void DoShow(engine::Transform* followTransform, Callback callback);
    void DoHide(Callback callback);
    void StartFollowing(engine::Transform* followTarget);
    void StopFollowing();
    /// Places and turns the hint for the target's place on screen now.
    void DrawArrow(const engine::Transform& target);

    /// [degrees, 0..360) of a direction on the ground plane: 0 along world +x, 90 along world +z.
    static float GetAngleFromVectorFloat(const glm::vec3& direction);
    /// The heading from the burglar's move transform to `targetPosition`.
    float GetRotatePointerTowardsTargetPosition(const glm::vec3& targetPosition) const;

    bool IsFollowing() const { return static_cast<bool>(_followRoutine); }
    engine::Transform* FollowTarget() const { return _followTarget.Get(); }

  protected:
    void OnCreate() override { Hide(); }
    void OnStart() override;

  private:
    engine::GameObject& Root() { return _gameObject ? *_gameObject : GetGameObject(); }
    void OnLevelItemSet(int levelIndex, LevelItem* levelItem);
    void OnLevelItemActive(LevelItem*, bool) {}
    void OnLevelStageItemSet(LevelStageItem* stage);
    void OnLevelStageItemActive(LevelStageItem*, bool) { DoHide(nullptr); }
    void OnLevelStageItemNeedExit(LevelStageItem* stage, bool value);
    engine::Routine FollowRoutine();
    void SetArrowImage(bool visible);

    engine::Handle<Pilfero::Game::PlayerCharacterController> _playerCharacterController;
    engine::Handle<engine::Transform> _followTarget;
    engine::RoutineHandle _followRoutine;
    engine::Handle<engine::ui::Canvas> _uiCamera;
    engine::Handle<engine::render::Camera> _gameCamera;
    Corvane::UI::Screens::PanelShowHide _showHideSequence;
};

}  // namespace Corvane::Project::Game::UI
