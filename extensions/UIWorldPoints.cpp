/*
 * Converts between world points, screen points and canvas positions, and finds the camera and
 * canvas needed for it. PlaceOverWorldPoint chains the steps: camera projection, flip to a
 * top-left origin, then placement on the canvas. The camera counts y from the bottom, so the flip
 * belongs in the two camera wrappers; canvas calls take top-left points as they are.
 */
#include "extensions/UIWorldPoints.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraMath.hpp"
#include "engine/ui/Canvas.hpp"
#include "tools/cameras/CameraManager.hpp"

namespace Corvane::Extensions {

engine::render::Camera* FindCamera(engine::World& world, Tools::ECameraType type) {
    if (auto* item = Tools::CameraManager::Instance()->GetCamera(type))
        if (auto* camera = item->Camera()) return camera;
    // The scene search is a fallback for the game role alone; another role without a camera gives
    // nullptr.
    if (type == Tools::ECameraType::GAME) return world.FindFirstActive<engine::render::Camera>();
    return nullptr;
}

engine::ui::Canvas* FindCanvas(const engine::Transform& element) {
    for (const engine::Transform* t = &element; t != nullptr; t = t->Parent())
        if (auto* canvas = t->GetGameObject().GetComponent<engine::ui::Canvas>()) return canvas;
    return nullptr;
}

glm::vec3 WorldToScreenPoint(const engine::render::Camera& camera, const glm::vec3& world) {
    const glm::vec3 p = camera.WorldToScreenPoint(world);
    // On a screen 1080 high, a camera y of 200 becomes 880; the depth passes through unchanged.
    return {p.x, camera.ScreenSize().y - p.y, p.z};
}

engine::render::Ray ScreenPointToRay(const engine::render::Camera& camera, glm::vec2 screenPoint) {
    return camera.ScreenPointToRay(
        engine::render::ScreenPointFromTopLeft(screenPoint, camera.ScreenSize().y));
}

void PlaceAtScreenPoint(engine::Transform& element, const engine::ui::Canvas& canvas, glm::vec2 screenPoint) {
    element.SetPosition(canvas.ScreenToWorldPoint(screenPoint));
    // The depth is cleared after the world position is set, because SetPosition writes all three
    // axes and would bring it back.
    glm::vec3 local = element.LocalPosition();
    local.z = 0.0f;
    element.SetLocalPosition(local);
}

glm::vec2 ElementScreenPoint(const engine::Transform& element, const engine::ui::Canvas& canvas) {
    return canvas.WorldToScreenPoint(element.Position());
}

void PlaceOverWorldPoint(engine::Transform& element, const engine::ui::Canvas& canvas,
                         const engine::render::Camera& camera, const glm::vec3& world) {
    const glm::vec3 screen = WorldToScreenPoint(camera, world);
    PlaceAtScreenPoint(element, canvas, {screen.x, screen.y});
}

}  // namespace Corvane::Extensions
