#pragma once
/// Base of the collision shapes. A collider belongs to the nearest Rigidbody on its object or its
/// ancestors; without one it is static (it may still be moved through its transform). Colliders
/// follow their object's transform, scale included, and sit on their object's layer.
///
/// A trigger collider does not push anything; instead, while it overlaps another collider, every
/// component on both colliders' objects (and on their bodies' objects) hears NotifyTriggerEnter
/// once when the overlap begins and NotifyTriggerExit once when it ends — also when either
/// collider is disabled, destroyed, deactivated or stops being a trigger.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"

#include <glm/vec3.hpp>

#include <cstdint>
#include <tuple>

namespace engine {

class Rigidbody;

namespace detail {
class PhysicsScene;
struct ColliderState;
struct BuiltShape;
}  // namespace detail

class Collider : public Component {
  public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    /// May be switched at any time; turning solid while inside a trigger reports the exit at once.
    void SetTrigger(bool isTrigger);

    /// Offset of the shape from the object's origin, in the object's local (scaled) space.
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    /// The body this collider moves with, or nullptr while static or not in a physics world.
    Rigidbody* AttachedRigidbody() const;
    /// Unique per process and increasing in creation order; orders trigger reports and overlaps.
    std::uint64_t Id() const { return id_; }
    /// True while the collider takes part in a physics world.
    bool IsInPhysicsWorld() const;

    static constexpr auto Fields() {
        return std::make_tuple(Field("_isTrigger", &Collider::_isTrigger),
                               Field("_center", &Collider::_center));
    }

  protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;

    /// Tells the physics world that the shape's dimensions changed.
    void ShapeChanged();

  private:
    friend class detail::PhysicsScene;

    /// Builds the shape for the given lossy scale (signs ignored), centred on the shape's origin.
    virtual detail::BuiltShape BuildShape(const glm::vec3& scale) const = 0;

    bool _isTrigger = false;
    glm::vec3 _center{0.0f};

    detail::ColliderState* state_ = nullptr;  // owned by the physics scene while registered or parked
    std::uint64_t id_;
    bool reportedMissingWorld_ = false;
};

}  // namespace engine
