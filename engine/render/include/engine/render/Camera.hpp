#pragma once
/// A camera component: lens, clear settings, viewport and draw order. It looks along its
/// transform's forward axis (+Z). The conversions work without GL, from the screen size the render
/// scene last drew at (or one set by hand in headless code).

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"
#include "engine/render/CameraMath.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::render {

class RenderScene;

enum class CameraClear {
    SolidColor,  ///< colour and depth
    DepthOnly,   ///< keeps what earlier cameras drew
    Nothing,
};

class Camera final : public Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(
            engine::Field("_projection", &Camera::projection_),
            engine::Field("_fieldOfView", &Camera::fieldOfView_),
            engine::Field("_orthographicSize", &Camera::orthographicSize_),
            engine::Field("_nearClip", &Camera::nearClip_), engine::Field("_farClip", &Camera::farClip_),
            engine::Field("_clearFlags", &Camera::clear_),
            engine::Field("_backgroundColor", &Camera::background_),
            engine::Field("_viewportRect", &Camera::viewportRect_), engine::Field("_depth", &Camera::depth_),
            engine::Field("_cullingMask", &Camera::cullingMask_));
    }

    CameraLens Lens() const;
    CameraProjection Projection() const { return projection_; }
    void SetProjection(CameraProjection projection) { projection_ = projection; }
    /// Vertical, degrees [Limit: 1..179].
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    /// Half the view height in world units, for orthographic cameras [Limit: > 0].
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float NearClip() const { return nearClip_; }
    float FarClip() const { return farClip_; }
    /// World units [Limit: 0 < near < far].
    void SetClipPlanes(float nearClip, float farClip);

    CameraClear ClearFlags() const { return clear_; }
    void SetClearFlags(CameraClear clear) { clear_ = clear; }
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }
    /// x, y, width, height in units of the screen (0..1, bottom-left origin).
    const glm::vec4& ViewportRect() const { return viewportRect_; }
    void SetViewportRect(const glm::vec4& rect) { viewportRect_ = rect; }
    /// Cameras draw in increasing depth; equal depths keep their registration order.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    /// Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    /// The screen the conversions refer to, in pixels: its world's.
    glm::vec2 ScreenSize() const;

    /// The camera as it stands now.
    CameraView View() const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreenPoint(world); }
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const {
        return View().WorldToViewportPoint(world);
    }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const { return View().ScreenToWorldPoint(screen); }
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const {
        return View().ScreenToViewportPoint(screen);
    }
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const {
        return View().ViewportToScreenPoint(viewport);
    }
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const {
        return View().ViewportToWorldPoint(viewport);
    }
    Ray ScreenPointToRay(const glm::vec2& screen) const { return View().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(const glm::vec2& viewport) const { return View().ViewportPointToRay(viewport); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesFrameCalls() const override { return false; }

  private:
    friend class RenderScene;

    CameraProjection projection_ = CameraProjection::Perspective;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    CameraClear clear_ = CameraClear::SolidColor;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
    glm::vec4 viewportRect_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    RenderScene* scene_ = nullptr;  // where it is registered while enabled
    bool missingSystemReported_ = false;
};

}  // namespace engine::render

template <>
struct engine::EnumNames<engine::render::CameraProjection> {
    static constexpr std::array<std::pair<engine::render::CameraProjection, std::string_view>, 2> values{
        {{engine::render::CameraProjection::Perspective, "Perspective"},
         {engine::render::CameraProjection::Orthographic, "Orthographic"}}};
};

template <>
struct engine::EnumNames<engine::render::CameraClear> {
    static constexpr std::array<std::pair<engine::render::CameraClear, std::string_view>, 3> values{
        {{engine::render::CameraClear::SolidColor, "SolidColor"},
         {engine::render::CameraClear::DepthOnly, "DepthOnly"},
         {engine::render::CameraClear::Nothing, "Nothing"}}};
};
