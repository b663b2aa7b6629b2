/*
 * Enrols the canvas with the UI system while it is enabled, and converts points between screen and
 * world using the matrices and offset stored by the canvas pass.
 */
#include "engine/ui/Canvas.hpp"
#include "engine/core/SystemJoin.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

#include <glm/vec4.hpp>

namespace engine::ui {

void Canvas::OnEnable() {
    if (UiSystem* system = JoinSystem<UiSystem>(*this, "Canvas", missingSystemReported_))
        system->RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* system = GetWorld().GetSystem<UiSystem>()) system->UnregisterCanvas(*this);
}

glm::vec3 Canvas::ScreenToWorldPoint(glm::vec2 screen) const {
    // Canvas points count from the root rectangle's minimum corner; adding rootMin_ gives the
    // local point worldFromRoot_ expects.
    const glm::vec2 local = ScreenToCanvasPoint(screen) + rootMin_;
    return glm::vec3(worldFromRoot_ * glm::vec4(local, 0.0f, 1.0f));
}

glm::vec2 Canvas::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 local = rootFromWorld_ * glm::vec4(world, 1.0f);
    return CanvasToScreenPoint(glm::vec2(local.x, local.y) - rootMin_);
}

}  // namespace engine::ui
