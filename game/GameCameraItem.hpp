#pragma once
// The game camera's rig: rides on the burglar's camera point, copying its world pose every frame
// from the moment the scene's composition hands it the burglar.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Transform.hpp"
#include "engine/di/Inject.hpp"

namespace Corvane::Pilfero::Game {

class PlayerCharacterController;

class GameCameraItem : public engine::Component {
  public:
    using Injects = engine::di::Inject<PlayerCharacterController>;

    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Transform> _targetTransform;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_transform", &GameCameraItem::_transform),
                               Field("_targetTransform", &GameCameraItem::_targetTransform));
    }

    /// Composition: the target becomes the burglar's camera point.
    void Initialize(PlayerCharacterController& playerCharacterController);

  protected:
    void OnUpdate(float deltaTime) override;
};

}  // namespace Corvane::Pilfero::Game
