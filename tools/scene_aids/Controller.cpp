/*
 * Turns queued input into movement in two stages. The frame update folds key events into held
 * flags, aims the object at the pointer and stores a velocity; the fixed step applies that stored
 * velocity to the body, so steps between two updates all use the same one.
 */
#include "tools/scene_aids/Controller.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/render/CameraMath.hpp"

#include <glm/geometric.hpp>

namespace Corvane::Tools {

namespace {

// Key codes as the window backend reports them (SDL keycodes).
constexpr int kKeyA = 'a';
constexpr int kKeyD = 'd';
constexpr int kKeyW = 'w';
constexpr int kKeyS = 's';
constexpr int kKeyRight = 0x4000004F;
constexpr int kKeyLeft = 0x40000050;
constexpr int kKeyDown = 0x40000051;
constexpr int kKeyUp = 0x40000052;

}  // namespace

float Controller::Horizontal() const {
    // Opposite keys held together cancel to 0.
    return (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
}

float Controller::Vertical() const {
    return (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f);
}

void Controller::ReadKeys(const engine::InputQueue& input) {
    // The queue brings changes, not held keys, so the flags keep their state through frames
    // without key events.
    for (const engine::InputEvent& e : input.Events()) {
        if (e.type != engine::InputEventType::KeyDown && e.type != engine::InputEventType::KeyUp) continue;
        const bool down = e.type == engine::InputEventType::KeyDown;
        if (e.key == kKeyA || e.key == kKeyLeft) left_ = down;
        if (e.key == kKeyD || e.key == kKeyRight) right_ = down;
        if (e.key == kKeyW || e.key == kKeyUp) up_ = down;
        if (e.key == kKeyS || e.key == kKeyDown) down_ = down;
    }
}

void Controller::FacePointer(const engine::InputQueue& input) {
    const engine::render::Camera* camera = viewCamera.Get();
    if (camera == nullptr) return;
    // Input positions run from the top-left corner downwards; the camera's screen from the bottom-left up.
    const glm::vec2 pointer = input.PointerPosition();
    // On a screen 1080 high, a pointer at y 100 becomes 980.
    const glm::vec2 screen(pointer.x, camera->ScreenSize().y - pointer.y);
    const engine::render::Ray ray = camera->ScreenPointToRay(screen);
    engine::Transform& self = GetTransform();
    const auto distance = engine::render::IntersectPlane(ray, self.Position(), {0.0f, 1.0f, 0.0f});
    // Without an intersection with the horizontal plane at the object's height, the old facing
    // stays.
    if (!distance) return;
    glm::vec3 look = ray.GetPoint(*distance) - self.Position();
    look.y = 0.0f;
    // A pointer practically on the object gives no usable direction, so the facing is kept.
    if (glm::dot(look, look) > 1e-8f) self.SetForward(look);
}

void Controller::OnUpdate(float deltaTime) {
    (void)deltaTime;
    const auto* input = GetWorld().GetSystem<engine::InputQueue>();
    if (input != nullptr) {
        ReadKeys(*input);
        FacePointer(*input);
    }
    const glm::vec3 axes(Horizontal(), 0.0f, Vertical());
    // Normalising keeps diagonals no faster than straight moves: axes (1, 0, 1) at speed 6 give
    // about 4.24 on each. The zero test avoids dividing by a zero length when no key is held.
    velocity = glm::dot(axes, axes) > 0.0f ? glm::normalize(axes) * moveSpeed : glm::vec3(0.0f);
}

void Controller::OnFixedUpdate(float fixedDeltaTime) {
    engine::Rigidbody* body = rigidbody.Get();
    if (body == nullptr) return;
    engine::Transform& t = body->GetTransform();
    // Scaling by the step length keeps the speed independent of the step rate: 6 units/s over 0.02
    // s moves 0.12.
    t.SetPosition(t.Position() + velocity * fixedDeltaTime);
}

}  // namespace Corvane::Tools
