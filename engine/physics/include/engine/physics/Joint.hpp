#pragma once
/// Base of the joints. A joint sits on an object with a Rigidbody and ties that body to its
/// connected body (or, without one, to the fixed world) at an anchor. The joint frame is taken from
/// the bodies' poses when the joint is first made (both bodies in a physics world), so the bodies
/// keep their relative pose at rest.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"

#include <glm/vec3.hpp>

#include <memory>
#include <tuple>

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class Rigidbody;

namespace detail {
class PhysicsScene;
struct JointState;
}  // namespace detail

class Joint : public Component {
  public:
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    /// Remakes the joint from the current poses.
    void SetConnectedBody(Rigidbody* body);

    /// Pivot in the object's local (scaled) space.
    const glm::vec3& Anchor() const { return _anchor; }
    void SetAnchor(const glm::vec3& anchor);
    /// Main axis in the object's local space (twist axis, hinge axis). Need not be of unit length.
    const glm::vec3& Axis() const { return _axis; }
    void SetAxis(const glm::vec3& axis);

    /// Whether the two bodies still collide with each other (off by default).
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    bool IsInPhysicsWorld() const;

    static constexpr auto Fields() {
        return std::make_tuple(Field("_connectedBody", &Joint::_connectedBody),
                               Field("_anchor", &Joint::_anchor), Field("_axis", &Joint::_axis),
                               Field("_enableCollision", &Joint::_enableCollision));
    }

  protected:
    Joint() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// Tells the physics world to remake the joint.
    void SettingsChanged();

  private:
    friend class detail::PhysicsScene;

    /// Makes the constraint. `frameA` and `frameB` are the joint frame in each body's centre-of-mass
    /// space; the frame's X axis is Axis() and its Y axis is the subclass's secondary axis.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) const = 0;
    /// Local secondary axis, at a right angle to Axis() (it is made so if not).
    virtual glm::vec3 SecondaryAxis() const { return {0.0f, 1.0f, 0.0f}; }

    Handle<Rigidbody> _connectedBody;
    glm::vec3 _anchor{0.0f};
    glm::vec3 _axis{1.0f, 0.0f, 0.0f};
    bool _enableCollision = false;

    detail::JointState* state_ = nullptr;  // owned by the physics scene while registered
    bool reportedMissingWorld_ = false;
};

}  // namespace engine
