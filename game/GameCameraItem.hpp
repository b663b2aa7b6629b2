#pragma once
// The game camera's rig: rides on the burglar's camera point, copying its world pose every frame
// from the moment the scene's composition hands it the burglar, so every stage he walks into is
// on screen.
//
// The view fits the screen's shape: `_fitFieldOfView` is the angle across the screen's shorter
// side, so a portrait phone sees the same width of the house as a landscape window sees height.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Transform.hpp"
#include "engine/di/Inject.hpp"
#include "engine/render/Camera.hpp"

namespace Corvane::Pilfero::Game {

class PlayerCharacterController;

class GameCameraItem : public engine::Component {
  public:
    using Injects = engine::di::Inject<PlayerCharacterController>;

    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Transform> _targetTransform;
    engine::Handle<engine::render::Camera> _camera;  ///< fitted to the screen; none: the lens is left alone
    float _fitFieldOfView = 60.0f;                   ///< [degrees, 1..179] across the shorter side

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_transform", &GameCameraItem::_transform),
                               Field("_targetTransform", &GameCameraItem::_targetTransform),
                               Field("_camera", &GameCameraItem::_camera),
                               Field("_fitFieldOfView", &GameCameraItem::_fitFieldOfView));
    }

    /// Composition: the target becomes the burglar's camera point.
    void Initialize(PlayerCharacterController& playerCharacterController);

    /// [degrees] the vertical field of view that shows `fitFieldOfView` across the shorter side
    /// of a view `aspect` (width / height) wide.
    static float VerticalFieldOfView(float fitFieldOfView, float aspect);

  protected:
    void OnUpdate(float deltaTime) override;
};

}  // namespace Corvane::Pilfero::Game
