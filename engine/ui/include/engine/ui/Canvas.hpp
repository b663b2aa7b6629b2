#pragma once
/// The root of a UI tree drawn over the screen. Canvases are drawn in ascending sort order (equal
/// orders in the order they were enabled); inside a canvas, elements are drawn parent first and
/// children in sibling order. A canvas below another canvas is drawn as part of the outer one.
///
/// Canvas space: canvas units (screen pixels / ScaleFactor), origin at the lower-left corner of the
/// screen, y up. Screen space: pixels, origin at the top-left corner, y down.

#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/UiBehaviour.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::ui {

/// Both modes draw flat over the screen; with a camera the canvas also remembers the camera that
/// game code uses for its screen-to-world conversions.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public UiBehaviour {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_renderMode", &Canvas::renderMode_),
                               engine::Field("_sortOrder", &Canvas::sortOrder_));
    }

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    /// The camera of ScreenSpaceCamera mode (any component; the canvas only keeps it).
    Component* WorldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Component* camera) { camera_ = Handle<Component>(camera); }

    // --- State of the last canvas pass -------------------------------------------------------
    /// Screen pixels per canvas unit (> 0).
    float ScaleFactor() const { return scaleFactor_; }
    /// [pixels]
    glm::vec2 ScreenSize() const { return screenSize_; }
    /// [canvas units]
    glm::vec2 Size() const { return screenSize_ / scaleFactor_; }

    glm::vec2 ScreenToCanvasPoint(glm::vec2 screen) const {
        return {screen.x / scaleFactor_, (screenSize_.y - screen.y) / scaleFactor_};
    }
    glm::vec2 CanvasToScreenPoint(glm::vec2 canvas) const {
        return {canvas.x * scaleFactor_, screenSize_.y - canvas.y * scaleFactor_};
    }
    /// The world position (in the canvas object's space mapped to the world) under a screen
    /// point, at the canvas plane; with `Transform::SetPosition` it places an element there.
    glm::vec3 ScreenToWorldPoint(glm::vec2 screen) const;
    /// The screen point [pixels] of a world position, dropping its depth against the canvas plane.
    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class CanvasBuilder;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortOrder_ = 0;
    Handle<Component> camera_;
    bool missingSystemReported_ = false;

    float scaleFactor_ = 1.0f;
    glm::vec2 screenSize_{1080.0f, 1920.0f};
    glm::vec2 rootMin_{-540.0f, -960.0f};  // the root rectangle's lower-left corner, local
    glm::mat4 worldFromRoot_{1.0f};
    glm::mat4 rootFromWorld_{1.0f};
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::RenderMode> {
    static constexpr std::array<std::pair<engine::ui::RenderMode, std::string_view>, 2> values{
        {{engine::ui::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
         {engine::ui::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}}};
};
