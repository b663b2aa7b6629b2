#pragma once
/// Placing UI elements over points of the 3D scene: a world point is projected to the screen with
/// the game camera and that screen point is turned into a point of the element's canvas (the UI
/// camera's world point), where the element is put with a local depth of 0.
///
/// Screen points here count pixels from the top-left corner, y down, as pointer input and the UI
/// do; the z of a projected point is its distance in front of the camera.

#include "tools/cameras/ECameraType.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
class World;
}  // namespace engine
namespace engine::render {
class Camera;
struct Ray;
}  // namespace engine::render
namespace engine::ui {
class Canvas;
}

namespace Corvane::Extensions {

/// The camera registered for `type`; for the game camera, when none is registered, the first
/// active camera of the world. nullptr when there is none.
engine::render::Camera* FindCamera(engine::World& world, Tools::ECameraType type);
/// The canvas that draws `element`: the nearest one on it or above it, or nullptr.
engine::ui::Canvas* FindCanvas(const engine::Transform& element);

/// `world` as a screen point of `camera` (top-left origin; z the depth in front of the camera).
glm::vec3 WorldToScreenPoint(const engine::render::Camera& camera, const glm::vec3& world);
/// The ray of `camera` through a screen point (top-left origin).
engine::render::Ray ScreenPointToRay(const engine::render::Camera& camera, glm::vec2 screenPoint);
/// Puts `element` at the canvas point under `screenPoint` with a local depth of 0.
void PlaceAtScreenPoint(engine::Transform& element, const engine::ui::Canvas& canvas, glm::vec2 screenPoint);
/// The screen point (top-left origin) of an element's world position on its canvas.
glm::vec2 ElementScreenPoint(const engine::Transform& element, const engine::ui::Canvas& canvas);
/// Puts `element` over the world point as the game camera shows it.
void PlaceOverWorldPoint(engine::Transform& element, const engine::ui::Canvas& canvas,
                         const engine::render::Camera& camera, const glm::vec3& world);

}  // namespace Corvane::Extensions
