#include "PhysicsScene.hpp"
#include "SimulationWorld.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>

namespace engine::detail {

namespace {

// Removes `slot` from a list of records by moving the last record into it.
template <class Record>
void SwapRemove(std::vector<std::unique_ptr<Record>>& list, std::size_t slot) {
    // The move destroys the record that was in `slot`, so the index must be a copy, not a
    // reference into that record. With 5 records, removing slot 1 puts record 4 there; removing
    // slot 4 only pops.
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}

}  // namespace

// Borrows the exit list of the current nesting level for the life of one removal.
class PhysicsScene::RemovalExits {
  public:
    explicit RemovalExits(PhysicsScene& scene) : scene_(scene) {
        if (scene_.removalExits_.size() <= scene_.removalDepth_) scene_.removalExits_.emplace_back();
        list_ = &scene_.removalExits_[scene_.removalDepth_++];
        list_->clear();
    }
    ~RemovalExits() {
        list_->clear();
        --scene_.removalDepth_;
    }
    RemovalExits(const RemovalExits&) = delete;
    RemovalExits& operator=(const RemovalExits&) = delete;
    std::vector<TriggerNotice>& List() { return *list_; }

  private:
    PhysicsScene& scene_;
    std::vector<TriggerNotice>* list_ = nullptr;
};

PhysicsScene::PhysicsScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<LayerDispatcher>(configuration_.get(), layers_)),
      broadphase_(std::make_unique<Broadphase>(*this)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<SimulationWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                               configuration_.get())) {
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world_->getPairCache()->setOverlapFilterCallback(&pairFilter_);
    // Only awake objects get their bounds refreshed by the step; moved ones are refreshed by Sync.
    world_->setForceUpdateAllAabbs(false);
    nodeStack_.reserve(256);
    // A step's reports: with only what is heard reported, the lists would otherwise first grow in
    // steady play, the first time more pairs begin or end in one step than ever before.
    exitScratch_.reserve(128);
    enterScratch_.reserve(128);
}

PhysicsScene::~PhysicsScene() {
    // The components outlive nothing here, but make sure none keeps a pointer into this scene.
    for (auto& j : joints_) {
        // Constraints refer to rigid bodies, so they go before the bodies do.
        DropConstraint(*j);
        j->joint.state_ = nullptr;
    }
    for (auto& c : colliders_) {
        if (c->inWorld) world_->removeCollisionObject(c->object.get());
        c->collider.state_ = nullptr;
    }
    for (auto& b : bodies_) {
        world_->removeRigidBody(b->body.get());
        b->rigidbody.state_ = nullptr;
    }
}

glm::vec3 PhysicsScene::Gravity() const {
    return ToGlm(world_->getGravity());
}

void PhysicsScene::SetGravity(const glm::vec3& gravity) {
    world_->setGravity(ToBt(gravity));  // bodies that use gravity follow
    // Sleeping bodies are not integrated, so they are woken to feel the new gravity.
    for (auto& b : bodies_)
        if (b->dynamic) b->body->activate(true);
}

// --- Colliders ---------------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider& collider) {
    NoteRegistrationChange();
    if (objectWorld_ == nullptr) objectWorld_ = &collider.GetGameObject().GetWorld();
    if (ColliderState* kept = collider.state_) {
        if (kept->parked && &kept->scene == this) Unpark(*kept);
        return;
    }
    colliders_.push_back(std::make_unique<ColliderState>(*this, collider, collider.GetTransform()));
    ColliderState& state = *colliders_.back();
    state.slot = colliders_.size() - 1;
    state.trigger = collider.IsTrigger();
    collider.state_ = &state;
    Build(state);
    state.syncedVersion = collider.GetTransform().Version();
    moved_.Watch(collider.GetTransform(), state);
    Attach(state, FindOwner(collider, true));
}

void PhysicsScene::ParkCollider(Collider& collider) {
    NoteRegistrationChange();
    ColliderState* state = collider.state_;
    if (state == nullptr || state->parked) return;
    RemovalExits borrowed(*this);
    std::vector<TriggerNotice>& exits = borrowed.List();
    triggers_.RemoveAll(*state, exits);
    if (state->inWorld)
        Hide(*state);
    else
        Detach(*state);  // a part leaves its body's compound, which keeps its room for the part
    // Not watched while parked: the transform may go before the collider, and Unpark poses it anyway.
    moved_.Unwatch(collider.GetTransform(), *state);
    state->parked = true;
    TriggerTracker::Deliver(exits, false, nullptr);
}

void PhysicsScene::RemoveCollider(Collider& collider, bool notify) {
    NoteRegistrationChange();
    ColliderState* state = collider.state_;
    if (state == nullptr) return;
    RemovalExits borrowed(*this);
    std::vector<TriggerNotice>& exits = borrowed.List();
    triggers_.RemoveAll(*state, exits);
    if (state->parked) {
        if (state->inWorld) world_->removeCollisionObject(state->object.get());
        state->inWorld = false;
    } else {
        Detach(*state);
        moved_.Unwatch(collider.GetTransform(), *state);
    }
    collider.state_ = nullptr;
    SwapRemove(colliders_, state->slot);
    if (notify) TriggerTracker::Deliver(exits, false, nullptr);
}

void PhysicsScene::RebuildCollider(Collider& collider) {
    NoteRegistrationChange();
    ColliderState* state = collider.state_;
    if (state == nullptr) return;
    if (state->parked) {
        // The hidden object would point at the old shape: it is registered anew when switched on.
        if (state->inWorld) world_->removeCollisionObject(state->object.get());
        state->inWorld = false;
        Build(*state);
        return;
    }
    BodyState* owner = state->body;
    Detach(*state);
    Build(*state);
    Attach(*state, owner);
}

void PhysicsScene::UpdateColliderTrigger(Collider& collider) {
    NoteRegistrationChange();
    ColliderState* state = collider.state_;
    if (state == nullptr || state->trigger == collider.IsTrigger()) return;
    if (state->parked) {
        state->trigger = collider.IsTrigger();  // applied when switched on; it has no pairs now
        return;
    }
    RemovalExits borrowed(*this);
    std::vector<TriggerNotice>& exits = borrowed.List();
    if (!collider.IsTrigger()) triggers_.RemoveSolidPairs(*state, exits);
    BodyState* owner = state->body;
    Detach(*state);
    state->trigger = collider.IsTrigger();
    Attach(*state, owner);
    TriggerTracker::Deliver(exits, false, nullptr);
}

// --- Bodies ------------------------------------------------------------------------------------

void PhysicsScene::AddBody(Rigidbody& rigidbody) {
    NoteRegistrationChange();
    if (objectWorld_ == nullptr) objectWorld_ = &rigidbody.GetGameObject().GetWorld();
    if (BodyState* kept = rigidbody.state_) {
        if (kept->parked && &kept->scene == this) UnparkBody(*kept);
        return;
    }
    bodies_.push_back(std::make_unique<BodyState>(*this, rigidbody, rigidbody.GetTransform()));
    BodyState& body = *bodies_.back();
    body.slot = bodies_.size() - 1;
    // No tree for the parts: bodies have few, and walking them allocates nothing.
    body.compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.Mass(), nullptr, body.compound.get());
    body.body = std::make_unique<btRigidBody>(info);
    body.tag = ObjectTag{nullptr, &body};
    body.body->setUserPointer(&body.tag);
    rigidbody.state_ = &body;
    body.syncedVersion = rigidbody.GetTransform().Version();
    moved_.Watch(rigidbody.GetTransform(), body);
    ApplyBodySettings(body);
    ResolveSubtree(rigidbody);
    jointsPending_ = true;
    BuildPendingJoints();
}

void PhysicsScene::ParkBody(Rigidbody& rigidbody) {
    NoteRegistrationChange();
    BodyState* body = rigidbody.state_;
    if (body == nullptr) return;
    if (body->parked) {
        HandOnRiders(*body);  // colliders that joined it on its way back, which did not come
        return;
    }
    DropJointsOf(*body);
    dynamicLeavesStale_ = true;
    body->parked = true;  // first: the riders handed on look for an owner other than this body
    HandOnRiders(*body);
    moved_.Unwatch(rigidbody.GetTransform(), *body);
    if (!body->inWorld) return;
    btRigidBody& simulated = *body->body;
    world_->getPairCache()->removeOverlappingPairsContainingProxy(simulated.getBroadphaseHandle(),
                                                                  dispatcher_.get());
    simulated.setUserPointer(nullptr);
    simulated.setLinearVelocity(btVector3(0, 0, 0));
    simulated.setAngularVelocity(btVector3(0, 0, 0));
    simulated.clearForces();
    simulated.forceActivationState(DISABLE_SIMULATION);
}

void PhysicsScene::RemoveBody(Rigidbody& rigidbody) {
    NoteRegistrationChange();
    BodyState* body = rigidbody.state_;
    if (body == nullptr) return;
    dynamicLeavesStale_ = true;
    if (!body->parked) {
        DropJointsOf(*body);
        body->parked = true;
        moved_.Unwatch(rigidbody.GetTransform(), *body);
    }
    HandOnRiders(*body);
    if (body->inWorld) world_->removeRigidBody(body->body.get());
    pairsPending_.erase(std::remove(pairsPending_.begin(), pairsPending_.end(), body), pairsPending_.end());
    rigidbody.state_ = nullptr;
    SwapRemove(bodies_, body->slot);
}

void PhysicsScene::HandOnRiders(BodyState& body) {
    RemovalExits borrowed(*this);
    std::vector<TriggerNotice>& exits = borrowed.List();
    // A member list: nothing below removes a body or reports, so nothing re-enters this.
    std::vector<ColliderState*>& riders = ridersScratch_;
    riders.assign(body.parts.begin(), body.parts.end());
    riders.insert(riders.end(), body.followers.begin(), body.followers.end());
    for (ColliderState* s : riders) {
        // Switched off with the body (every flag changes before anyone hears): parked now
        // rather than made static first and parked a moment later.
        Collider& c = s->collider;
        if (!c.Enabled() || !c.GetGameObject().ActiveInHierarchy()) {
            triggers_.RemoveAll(*s, exits);
            if (s->inWorld)
                Hide(*s);
            else
                Detach(*s);
            moved_.Unwatch(c.GetTransform(), *s);
            s->parked = true;
        } else {
            Detach(*s);
        }
    }
    // The others go to the next body up, or become static.
    for (ColliderState* s : riders)
        if (!s->parked) Attach(*s, FindOwner(s->collider));
    riders.clear();
    TriggerTracker::Deliver(exits, false, nullptr);
}

void PhysicsScene::ApplyBodySettings(BodyState& state) {
    NoteRegistrationChange();
    dynamicLeavesStale_ = true;
    const Rigidbody& rb = state.rigidbody;
    btRigidBody& body = *state.body;
    if (state.inWorld) world_->removeRigidBody(&body);
    state.inWorld = false;
    if (state.parked) return;  // applied, and registered anew, when switched on
    state.dynamic = !rb.IsKinematic();

    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (!state.dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.setFlags(rb.UseGravity() ? (body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                                  : (body.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    body.setGravity(rb.UseGravity() ? world_->getGravity() : btVector3(0, 0, 0));
    // Drag d [1/s] scales velocity by e^(-d t); the simulation keeps (1 - damping)^t.
    body.setDamping(1.0f - std::exp(-std::max(0.0f, rb.Drag())),
                    1.0f - std::exp(-std::max(0.0f, rb.AngularDrag())));
    const RigidbodyConstraints c = rb.Constraints();
    auto free = [c](RigidbodyConstraints flag) { return HasAll(c, flag) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                   free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                    free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));
    ApplyMass(state);

    world_->addRigidBody(&body);
    ++insertedSinceSort_;
    state.inWorld = true;
    if (state.dynamic) {
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    } else {
        body.forceActivationState(DISABLE_DEACTIVATION);
        // Registration leaves the bounds unpadded; the step keeps a kinematic body's bounds as the
        // scene last set them.
        world_->updateSingleAabb(&body);
    }
}

// --- Joints ------------------------------------------------------------------------------------

void PhysicsScene::AddJoint(Joint& joint) {
    if (joint.state_ != nullptr) return;
    joints_.push_back(std::make_unique<JointState>(*this, joint));
    JointState& state = *joints_.back();
    state.slot = joints_.size() - 1;
    joint.state_ = &state;
    BuildJoint(state);
}

void PhysicsScene::RemoveJoint(Joint& joint) {
    JointState* state = joint.state_;
    if (state == nullptr) return;
    DropConstraint(*state);
    joint.state_ = nullptr;
    SwapRemove(joints_, state->slot);
}

void PhysicsScene::RebuildJoint(Joint& joint) {
    JointState* state = joint.state_;
    if (state == nullptr) return;
    DropConstraint(*state);
    // Frames worked out from the old anchor and axis no longer apply, so they are marked as
    // missing before building.
    state->haveFrames = false;
    BuildJoint(*state);
}

}  // namespace engine::detail
