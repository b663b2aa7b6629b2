#include "game/GameCameraItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "tools/cameras/PointFollower.hpp"

#include <optional>

namespace Corvane::Pilfero::Game {

namespace {

[[maybe_unused]] engine::Transform* AsTransform(engine::Transform* point) {
    return point;
}
[[maybe_unused]] engine::Transform* AsTransform(engine::Transform& point) {
    return &point;
}
[[maybe_unused]] engine::Transform* AsTransform(const engine::Handle<engine::Transform>& point) {
    return point.Get();
}

// The burglar's camera point; nothing while his controller does not expose one yet (the stage
// world's character lands separately), in which case the camera keeps the target the scene gave it.
template <class Player>
std::optional<engine::Transform*> CameraPointOf(Player& player) {
    if constexpr (requires { player.GetCameraPoint(); })
        return AsTransform(player.GetCameraPoint());
    else
        return std::nullopt;
}

}  // namespace

void GameCameraItem::Initialize(PlayerCharacterController& playerCharacterController) {
    const std::optional<engine::Transform*> point = CameraPointOf(playerCharacterController);
    if (!point) {
        engine::log::Warning("GameCameraItem", "Initialize",
                             "{}: the burglar has no camera point; target kept", GetGameObject().Name());
        return;
    }
    _targetTransform = *point;
}

void GameCameraItem::OnUpdate(float deltaTime) {
    (void)deltaTime;
    Tools::CopyWorldPose(_targetTransform.Get(), _transform.Get());
}

}  // namespace Corvane::Pilfero::Game
