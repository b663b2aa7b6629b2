#pragma once
// What the physics scene keeps for each registered collider, body and joint.

#include "BuiltShape.hpp"
#include "BulletMath.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class Joint;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

class PhysicsScene;
struct BodyState;
struct ColliderState;

/// The user pointer of every simulation object: a standalone collider's object, or a body's.
struct ObjectTag {
    ColliderState* collider = nullptr;  // set on a standalone collider's object
    BodyState* body = nullptr;          // the body itself, or the body a standalone collider follows
};

struct ColliderState {
    ColliderState(PhysicsScene& s, Collider& c, const Transform& t) : scene(s), collider(c), transform(t) {}

    PhysicsScene& scene;
    Collider& collider;
    const Transform& transform;  // the collider's, kept at hand for the per-query sync
    BuiltShape built;
    glm::vec3 builtScale{1.0f};
    bool trigger = false;                       // as attached
    BodyState* body = nullptr;                  // owner, or nullptr while static
    int childIndex = -1;                        // >= 0: part of the owner's compound shape
    Pose relativePose;                          // in the owner's object frame, for compound parts
    std::unique_ptr<btCollisionObject> object;  // standalone object (static, trigger or mesh)
    ObjectTag tag;
    bool inWorld = false;  // the standalone object is registered with the simulation
    // Switched off: the record, its shape and its object are kept for the next switch on. A parked
    // standalone object stays in the broad phase without a tag, so walks, pairs and queries pass it.
    bool parked = false;
    // Whether a component of the collider's object or its body's object may take trigger calls;
    // worked out by each trigger pass.
    bool heard = true;
    std::uint64_t syncedVersion = 0;
    std::size_t slot = 0;
};

struct BodyState {
    BodyState(PhysicsScene& s, Rigidbody& r, const Transform& t) : scene(s), rigidbody(r), transform(t) {}

    PhysicsScene& scene;
    Rigidbody& rigidbody;
    const Transform& transform;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    ObjectTag tag;
    std::vector<ColliderState*> parts;      // compound child i is parts[i]
    std::vector<ColliderState*> followers;  // standalone colliders riding on this body
    glm::vec3 centerOfMass{0.0f};           // in the object's rotated, unscaled frame
    btVector3 inertia{0, 0, 0};
    bool dynamic = false;  // as applied
    bool inWorld = false;  // registered with the simulation
    bool parked = false;   // switched off: kept registered without a tag, not simulated
    std::uint64_t syncedVersion = 0;
    std::uint64_t massRevision = 0;  // bumped whenever the centre of mass may have moved
    std::size_t slot = 0;
};

struct JointState {
    JointState(PhysicsScene& s, Joint& j) : scene(s), joint(j) {}

    PhysicsScene& scene;
    Joint& joint;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyState* a = nullptr;
    BodyState* b = nullptr;  // nullptr: tied to the world
    // The joint frame in each body's object frame (b: world frame when tied to the world),
    // taken once from the poses when the joint is first made.
    bool haveFrames = false;
    const Rigidbody* framesOwnA = nullptr;  // the bodies the frames were taken for
    const Rigidbody* framesOwnB = nullptr;
    Pose frameInA;
    Pose frameInB;
    std::uint64_t revisionA = 0;
    std::uint64_t revisionB = 0;
    std::size_t slot = 0;
};

}  // namespace engine::detail
