#pragma once
/// Camera geometry without any GL: view and projection matrices and the conversions between
/// world, viewport and screen points. Gameplay uses these headless (drag placement), the renderer
/// uses the same matrices to draw.
///
/// Conventions:
///   - the camera looks along its transform's +Z (Transform::Forward()), +Y is up on screen and +X
///     right;
///   - screen points are pixels with the origin at the bottom-left corner of the screen and +y up
///     (pointer input and the UI canvas count from the top-left: flip with
///     ScreenPointFromTopLeft);
///   - viewport points run 0..1 across the camera's viewport rectangle, (0, 0) at its bottom-left;
///   - the z of a screen or viewport point is the distance in front of the camera along its
///     forward axis, in world units.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace engine::render {

enum class CameraProjection { Perspective, Orthographic };

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  ///< unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// Distance along `ray` to the plane through `point` with `normal`; none when the ray runs
/// parallel to the plane or the plane is behind the origin.
std::optional<float> IntersectPlane(const Ray& ray, const glm::vec3& point, const glm::vec3& normal);

struct CameraLens {
    CameraProjection projection = CameraProjection::Perspective;
    float fieldOfView = 60.0f;      ///< vertical, degrees [Limit: 1..179]
    float orthographicSize = 5.0f;  ///< half the viewport height in world units [Limit: > 0]
    float nearClip = 0.3f;          ///< world units [Limit: > 0]
    float farClip = 1000.0f;        ///< world units [Limit: > nearClip]
};

/// One camera as seen at one moment: pose, lens and where on the screen it draws.
class CameraView {
  public:
    /// `viewportRect` is x, y, width, height in units of the screen (0..1, bottom-left origin);
    /// `screenSize` is the screen in pixels. Bad values are clamped to something drawable.
    CameraView(const glm::vec3& position, const glm::quat& rotation, const CameraLens& lens,
               const glm::vec4& viewportRect, const glm::vec2& screenSize);

    const glm::mat4& View() const { return view_; }
    const glm::mat4& Projection() const { return projection_; }
    const glm::mat4& ViewProjection() const { return viewProjection_; }
    const glm::vec3& Position() const { return position_; }
    const glm::quat& Rotation() const { return rotation_; }
    glm::vec3 Forward() const { return forward_; }
    glm::vec3 Right() const { return rotation_ * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return rotation_ * glm::vec3(0, 1, 0); }
    /// The viewport in screen pixels: x, y (its bottom-left corner), width, height.
    const glm::vec4& PixelRect() const { return pixelRect_; }
    float Aspect() const { return pixelRect_.z / pixelRect_.w; }

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    /// A ray from the near plane through the point (z ignored), along the view direction there.
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

  private:
    /// The camera-local point (x right, y up, z forward) under a viewport point at depth 1 for
    /// perspective lenses, or at depth 0 for orthographic ones.
    glm::vec3 LocalPointAt(const glm::vec2& viewport) const;

    glm::vec3 position_;
    glm::quat rotation_;
    glm::vec3 forward_;
    CameraLens lens_;
    glm::vec4 pixelRect_;
    glm::mat4 view_;
    glm::mat4 projection_;
    glm::mat4 viewProjection_;
};

/// A pixel counted from the top-left (pointer events, UI) as a screen point (from the bottom-left).
inline glm::vec2 ScreenPointFromTopLeft(const glm::vec2& topLeftPixel, float screenHeight) {
    return {topLeftPixel.x, screenHeight - topLeftPixel.y};
}

/// World-to-GL-eye matrix of a camera at `position` with `rotation` (scale is ignored).
glm::mat4 ViewMatrix(const glm::vec3& position, const glm::quat& rotation);
/// GL projection (clip z -1..1) for `lens` at `aspect` (width / height).
glm::mat4 ProjectionMatrix(const CameraLens& lens, float aspect);

}  // namespace engine::render
