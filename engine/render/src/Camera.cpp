/*
 * Builds a view on demand from the camera's current transform, lens values, viewport and the
 * world's screen size, and registers the camera with the RenderScene when it is enabled.
 */
#include "engine/render/Camera.hpp"
#include "engine/core/SystemJoin.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderScene.hpp"

#include <cmath>

namespace engine::render {

CameraLens Camera::Lens() const {
    return CameraLens{projection_, fieldOfView_, orthographicSize_, nearClip_, farClip_};
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    // The comparisons are negated so that NaN is refused too. Near 1 with far 1 also fails, and a
    // refused call leaves both planes as they were.
    if (!(nearClip > 0.0f) || !(farClip > nearClip) || !std::isfinite(farClip)) {
        log::Error("Camera", "SetClipPlanes", "near {} / far {} refused (need 0 < near < far)", nearClip,
                   farClip);
        return;
    }
    nearClip_ = nearClip;
    farClip_ = farClip;
}

CameraView Camera::View() const {
    const Transform& t = GetTransform();
    return CameraView(t.Position(), t.Rotation(), Lens(), viewportRect_, ScreenSize());
}

glm::vec2 Camera::ScreenSize() const {
    return glm::vec2(GetWorld().GetScreen().Size());
}

void Camera::OnEnable() {
    if (RenderScene* scene = JoinSystem<RenderScene>(*this, "Camera", missingSystemReported_))
        scene->Add(*this);
}

void Camera::OnDisable() {
    // With a null scene_ there is no registration to undo.
    if (scene_ != nullptr) scene_->Remove(*this);
}

}  // namespace engine::render
