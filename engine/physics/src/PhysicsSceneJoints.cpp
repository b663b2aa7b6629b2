// Joints: made once both bodies are in the simulation, remade when a body's centre of mass moves.

#include "PhysicsScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine::detail {

namespace {

// Rotation whose X axis is `axis` and whose Y axis is `secondary` made square to it.
glm::quat FrameRotation(const glm::vec3& axis, const glm::vec3& secondary) {
    glm::vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
    glm::vec3 y = secondary - x * glm::dot(x, secondary);
    if (glm::length(y) < 1e-6f) {
        // Secondary along the axis: take any square direction.
        y = std::abs(x.y) < 0.9f ? glm::cross(glm::vec3(0, 1, 0), x) : glm::cross(glm::vec3(1, 0, 0), x);
        y = glm::cross(x, y);
    }
    y = glm::normalize(y);
    const glm::vec3 z = glm::cross(x, y);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Rigidbody* BodyOn(const Joint& joint) {
    std::vector<Rigidbody*> bodies;
    joint.GetGameObject().GetComponents<Rigidbody>(bodies);
    for (Rigidbody* b : bodies)
        if (b->IsInPhysicsWorld()) return b;
    return nullptr;
}

}  // namespace

void PhysicsScene::BuildPendingJoints() {
    if (!jointsPending_) return;
    jointsPending_ = false;
    for (auto& j : joints_) BuildJoint(*j);
}

void PhysicsScene::BuildJoint(JointState& state) {
    const Joint& joint = state.joint;
    Rigidbody* own = BodyOn(joint);
    Rigidbody* connected = joint.ConnectedBody();
    BodyState* a = own != nullptr ? own->state_ : nullptr;
    BodyState* b = connected != nullptr && connected->IsInPhysicsWorld() ? connected->state_ : nullptr;
    // Waits for its bodies; a connected body that was destroyed leaves the joint broken.
    const bool ready =
        a != nullptr && (connected != nullptr ? b != nullptr : !joint._connectedBody.IsDestroyed());
    if (!ready || a == b) {
        DropConstraint(state);
        return;
    }
    // Between two bodies that do not move under forces (kinematic ones, the world) it has nothing to do.
    const bool active = a->dynamic || (b != nullptr && b->dynamic);
    if (state.constraint && state.a == a && state.b == b && state.revisionA == a->massRevision &&
        (b == nullptr || state.revisionB == b->massRevision)) {
        state.constraint->setEnabled(active);
        return;
    }
    DropConstraint(state);

    if (!state.haveFrames || state.framesOwnA != own || state.framesOwnB != connected) {
        const Transform& t = joint.GetTransform();
        const Pose world{t.TransformPoint(joint.Anchor()),
                         t.Rotation() * FrameRotation(joint.Axis(), joint.SecondaryAxis())};
        state.frameInA = ObjectPose(*own).Inverse() * world;
        state.frameInB = connected != nullptr ? ObjectPose(*connected).Inverse() * world : world;
        state.haveFrames = true;
        state.framesOwnA = own;
        state.framesOwnB = connected;
    }
    const Pose inA = Pose{-a->centerOfMass, glm::quat(1, 0, 0, 0)} * state.frameInA;
    const Pose inB =
        b != nullptr ? Pose{-b->centerOfMass, glm::quat(1, 0, 0, 0)} * state.frameInB : state.frameInB;
    btRigidBody& bodyB = b != nullptr ? *b->body : btTypedConstraint::getFixedBody();
    state.constraint = joint.CreateConstraint(*a->body, bodyB, inA.ToBt(), inB.ToBt());
    if (!state.constraint) return;
    state.constraint->setEnabled(active);
    world_->addConstraint(state.constraint.get(), !joint.EnableCollision());
    state.a = a;
    state.b = b;
    state.revisionA = a->massRevision;
    state.revisionB = b != nullptr ? b->massRevision : 0;
    a->body->activate(true);
    if (b != nullptr) b->body->activate(true);
}

void PhysicsScene::DropConstraint(JointState& state) {
    if (state.constraint) {
        world_->removeConstraint(state.constraint.get());
        state.constraint.reset();
        if (state.a != nullptr) state.a->body->activate(true);
        if (state.b != nullptr) state.b->body->activate(true);
    }
    state.a = nullptr;
    state.b = nullptr;
}

void PhysicsScene::DropJointsOf(const BodyState& body) {
    for (auto& j : joints_)
        if (j->a == &body || j->b == &body) DropConstraint(*j);
    jointsPending_ = true;
}

}  // namespace engine::detail
