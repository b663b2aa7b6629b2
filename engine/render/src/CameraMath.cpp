/*
 * Converts between world, viewport (0 to 1) and pixel coordinates for one camera pose, and builds
 * its view and projection matrices. The CameraView constructor sanitises the lens, clips the
 * viewport to the screen and stores the combined matrix. World-to-viewport goes through that
 * matrix, while the way back and the picking rays rebuild a camera-space point from the lens and
 * rotate it into the world.
 */
#include "engine/render/CameraMath.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Replaces values that would make the projection matrix degenerate or non-finite, so callers may
// pass any lens.
CameraLens Sanitized(CameraLens lens) {
    lens.fieldOfView = std::isfinite(lens.fieldOfView) ? std::clamp(lens.fieldOfView, 1.0f, 179.0f) : 60.0f;
    lens.orthographicSize =
        std::isfinite(lens.orthographicSize) && lens.orthographicSize > 1e-4f ? lens.orthographicSize : 1e-4f;
    lens.nearClip = std::isfinite(lens.nearClip) && lens.nearClip > 1e-4f ? lens.nearClip : 1e-4f;
    // Keeps far beyond near, as equal planes would divide by zero in the projection: near 0.1 with
    // far 0.05 gives a far of 0.1011.
    if (!std::isfinite(lens.farClip) || lens.farClip <= lens.nearClip * 1.001f)
        lens.farClip = lens.nearClip * 1.001f + 1e-3f;
    return lens;
}

}  // namespace

// Returns the ray parameter t, which is a distance when the direction has unit length. From (0,
// 10, 0) looking along (0, -1, 0), the plane y = 0 gives -10 / -1 = 10. A ray parallel to the
// plane, or a plane behind the origin, gives none.
std::optional<float> IntersectPlane(const Ray& ray, const glm::vec3& point, const glm::vec3& normal) {
    const float denominator = glm::dot(normal, ray.direction);
    if (std::abs(denominator) < 1e-8f) return std::nullopt;
    const float t = glm::dot(point - ray.origin, normal) / denominator;
    if (t < 0.0f) return std::nullopt;
    return t;
}

glm::mat4 ViewMatrix(const glm::vec3& position, const glm::quat& rotation) {
    // The transform's local frame has +Z forward; GL's eye space looks down -Z, so mirror z after
    // taking the inverse pose. The mirror keeps +X right and +Y up on screen.
    const glm::mat4 inversePose =
        glm::mat4_cast(glm::conjugate(glm::normalize(rotation))) * glm::translate(glm::mat4(1.0f), -position);
    // With an identity pose, a point at z = 5 lands at eye z = -5, in front of GL's camera. The
    // mirror also reverses handedness, so a triangle whose cross(b − a, c − a) points at the
    // viewer appears clockwise on screen.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * inversePose;
}

glm::mat4 ProjectionMatrix(const CameraLens& rawLens, float aspect) {
    const CameraLens lens = Sanitized(rawLens);
    if (!std::isfinite(aspect) || aspect <= 0.0f) aspect = 1.0f;
    if (lens.projection == CameraProjection::Orthographic) {
        const float h = lens.orthographicSize;
        const float w = h * aspect;
        return glm::ortho(-w, w, -h, h, lens.nearClip, lens.farClip);
    }
    return glm::perspective(glm::radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip);
}

CameraView::CameraView(const glm::vec3& position, const glm::quat& rotation, const CameraLens& lens,
                       const glm::vec4& viewportRect, const glm::vec2& screenSize)
    : position_(position),
      rotation_(glm::normalize(rotation)),
      forward_(rotation_ * glm::vec3(0, 0, 1)),
      lens_(Sanitized(lens)) {
    const glm::vec2 screen(std::max(1.0f, std::isfinite(screenSize.x) ? screenSize.x : 1.0f),
                           std::max(1.0f, std::isfinite(screenSize.y) ? screenSize.y : 1.0f));
    // The viewport is clipped to the screen; an empty one keeps one pixel so the maths stays finite.
    const float x0 = std::clamp(viewportRect.x, 0.0f, 1.0f), y0 = std::clamp(viewportRect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(viewportRect.x + viewportRect.z, 0.0f, 1.0f);
    const float y1 = std::clamp(viewportRect.y + viewportRect.w, 0.0f, 1.0f);
    // A rect of (0.5, 0, 1, 1) on an 800 × 600 screen is cut at x = 1 and becomes the pixels (400,
    // 0, 400, 600).
    pixelRect_ = glm::vec4(x0 * screen.x, y0 * screen.y, std::max(1.0f, (x1 - x0) * screen.x),
                           std::max(1.0f, (y1 - y0) * screen.y));
    view_ = ViewMatrix(position, rotation);
    projection_ = ProjectionMatrix(lens_, Aspect());
    viewProjection_ = projection_ * view_;
}

glm::vec3 CameraView::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    // Avoids dividing by zero for points level with a perspective camera. Points behind it keep
    // their negative w, so their x and y come out mirrored; callers can tell by the negative z of
    // the result.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // z is the distance along the view direction in world units, not GL depth, which is what
    // ViewportToWorldPoint expects back.
    return glm::vec3(ndc * 0.5f + 0.5f, glm::dot(world - position_, forward_));
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Camera-space point for a viewport position: on the plane one unit ahead for perspective, at z =
// 0 for orthographic. With a 90° field of view and aspect 2, viewport (1, 0.5) gives (2, 0, 1).
glm::vec3 CameraView::LocalPointAt(const glm::vec2& viewport) const {
    const glm::vec2 ndc = viewport * 2.0f - 1.0f;
    if (lens_.projection == CameraProjection::Orthographic)
        return glm::vec3(ndc.x * lens_.orthographicSize * Aspect(), ndc.y * lens_.orthographicSize, 0.0f);
    const float tanHalf = std::tan(glm::radians(lens_.fieldOfView) * 0.5f);
    return glm::vec3(ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1.0f);
}

glm::vec3 CameraView::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec3 local = LocalPointAt(glm::vec2(viewport));
    if (lens_.projection == CameraProjection::Orthographic)
        return position_ + rotation_ * glm::vec3(local.x, local.y, viewport.z);
    // The local point has z = 1, so scaling it by the depth puts it exactly that far along the
    // view direction.
    return position_ + rotation_ * (local * viewport.z);
}

glm::vec3 CameraView::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 CameraView::ScreenToViewportPoint(const glm::vec3& screen) const {
    // The constructor keeps the rect at least one pixel wide and high, so neither division is by
    // zero.
    return glm::vec3((screen.x - pixelRect_.x) / pixelRect_.z, (screen.y - pixelRect_.y) / pixelRect_.w,
                     screen.z);
}

glm::vec3 CameraView::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return glm::vec3(pixelRect_.x + viewport.x * pixelRect_.z, pixelRect_.y + viewport.y * pixelRect_.w,
                     viewport.z);
}

// Rays start on the near plane, so nothing closer than the camera can draw is hit. Orthographic
// rays share one direction and differ in origin; perspective rays fan out from the camera
// position.
Ray CameraView::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 local = LocalPointAt(viewport);
    if (lens_.projection == CameraProjection::Orthographic)
        return Ray{position_ + rotation_ * glm::vec3(local.x, local.y, lens_.nearClip), forward_};
    return Ray{position_ + rotation_ * (local * lens_.nearClip), glm::normalize(rotation_ * local)};
}

Ray CameraView::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screen, 0.0f))));
}

}  // namespace engine::render
