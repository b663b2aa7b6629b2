#pragma once
// A keyboard-and-pointer test mover for trying scenes out; nothing in the game uses it. Every frame
// it turns to face the floor point under the pointer and takes its velocity from the raw
// "Horizontal" (A/D, left/right) and "Vertical" (W/S, up/down) axes, normalised, times moveSpeed;
// every fixed step it moves its body by that velocity.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"

#include <glm/vec3.hpp>

namespace engine {
class InputQueue;
}

namespace Corvane::Tools {

class Controller : public engine::Component {
  public:
    float moveSpeed = 6.0f;  ///< [units / s]
    engine::Handle<engine::Rigidbody> rigidbody;
    engine::Handle<engine::render::Camera> viewCamera;
    glm::vec3 velocity{0.0f};  ///< [units / s] set every frame

    static constexpr auto Fields() {
        using engine::Field;
        using C = Controller;
        return std::make_tuple(Field("moveSpeed", &C::moveSpeed), Field("rigidbody", &C::rigidbody),
                               Field("viewCamera", &C::viewCamera), Field("velocity", &C::velocity));
    }

    /// The raw axes, each -1, 0 or 1, from the keys held now.
    float Horizontal() const;
    float Vertical() const;

  protected:
    void OnUpdate(float deltaTime) override;
    void OnFixedUpdate(float fixedDeltaTime) override;

  private:
    void ReadKeys(const engine::InputQueue& input);
    void FacePointer(const engine::InputQueue& input);

    bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace Corvane::Tools
