#include "game/GameCameraItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "tools/cameras/PointFollower.hpp"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Corvane::Pilfero::Game {

void GameCameraItem::Initialize(PlayerCharacterController& playerCharacterController) {
    engine::Transform* point = playerCharacterController.GetCameraPoint();
    if (point == nullptr) {
        engine::log::Warning("GameCameraItem", "Initialize",
                             "{}: the burglar has no camera point; target kept", GetGameObject().Name());
        return;
    }
    _targetTransform = point;
}

float GameCameraItem::VerticalFieldOfView(float fitFieldOfView, float aspect) {
    const float fit = std::clamp(fitFieldOfView, 1.0f, 179.0f);
    if (!(aspect > 0.0f) || aspect >= 1.0f) return fit;
    // Portrait: the fitted angle runs across the width.
    const float vertical = 2.0f * std::atan(std::tan(glm::radians(fit) * 0.5f) / aspect);
    return std::clamp(glm::degrees(vertical), 1.0f, 179.0f);
}

void GameCameraItem::OnUpdate(float) {
    Tools::CopyWorldPose(_targetTransform.Get(), _transform.Get());
    if (auto* camera = _camera.Get()) {
        const glm::vec2 pixels =
            camera->ScreenSize() * glm::vec2(camera->ViewportRect().z, camera->ViewportRect().w);
        camera->SetFieldOfView(
            VerticalFieldOfView(_fitFieldOfView, pixels.y > 0.0f ? pixels.x / pixels.y : 1.0f));
    }
}

}  // namespace Corvane::Pilfero::Game
