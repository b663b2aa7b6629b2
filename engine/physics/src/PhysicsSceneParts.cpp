// Which body each collider belongs to, and how it is put into the simulation: as a part of its
// body's compound shape, or as an object of its own (static colliders, triggers and meshes).

#include "BroadphaseWalk.hpp"
#include "MassProperties.hpp"
#include "PhysicsScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace engine::detail {

namespace {

// Largest difference per axis that counts as the same place. ApplyMass also uses it to decide
// whether the centre of mass has shifted enough to matter to joints.
constexpr float kSamePosition = 1e-5f;
constexpr float kSameRotation = 1e-6f;

// The dot product is taken absolute because q and -q are the same rotation. It equals the cosine
// of half the angle between the two, so the tolerance lets about 0.16 degrees pass as equal.
bool SamePose(const Pose& a, const Pose& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.position - b.position), glm::vec3(kSamePosition))) &&
           std::abs(glm::dot(a.rotation, b.rotation)) >= 1.0f - kSameRotation;
}

}  // namespace

Pose PhysicsScene::ObjectPose(const Component& component) {
    const Transform& t = component.GetTransform();
    return {t.Position(), t.Rotation()};
}

// The centre is scaled with its sign, unlike the shape, which Build makes from the absolute scale:
// centre (1, 0, 0) under scale (-2, 1, 1) gives an offset of (-2, 0, 0).
Pose PhysicsScene::ColliderPose(const ColliderState& state) const {
    const Transform& t = state.collider.GetTransform();
    return ObjectPose(state.collider) * Pose{state.collider.Center() * t.LossyScale(), glm::quat(1, 0, 0, 0)};
}

// Bullet places a body by its centre of mass, not by the object's origin. WriteBack applies the
// opposite offset.
Pose PhysicsScene::BodyPose(const BodyState& body) const {
    return ObjectPose(body.rigidbody) * Pose{body.centerOfMass, glm::quat(1, 0, 0, 0)};
}

BodyState* PhysicsScene::FindOwner(const Collider& collider, bool returning) const {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->GetGameObject().Components()) {
            auto* rb = dynamic_cast<Rigidbody*>(component.get());
            if (rb == nullptr || rb->state_ == nullptr || &rb->state_->scene != this) continue;
            if (!rb->state_->parked) return rb->state_;
            if (returning && rb->Enabled() && !rb->IsDestroyRequested() &&
                rb->GetGameObject().ActiveInHierarchy())
                return rb->state_;
        }
    }
    return nullptr;
}

void PhysicsScene::ResolveSubtree(Rigidbody& rigidbody) {
    std::vector<Collider*>& found = subtreeScratch_;  // not re-entered: reattaching reports nothing
    found.clear();
    rigidbody.GetGameObject().GetComponentsInChildren<Collider>(found);
    for (Collider* c : found) {
        if (c->state_ == nullptr || c->state_->parked) continue;
        BodyState* owner = FindOwner(*c, true);
        if (owner != c->state_->body) Reattach(*c->state_, owner);
    }
    found.clear();
}

// Attached shapes are held by raw pointer, so a collider must be detached before its shape is
// replaced. The stored scale is what SyncCollider compares against to notice a resize.
void PhysicsScene::Build(ColliderState& state) {
    const glm::vec3 scale = glm::abs(state.collider.GetTransform().LossyScale());
    state.built = state.collider.BuildShape(scale);
    state.builtScale = scale;
}

void PhysicsScene::TagAndPose(ColliderState& state, BodyState* owner) {
    btCollisionObject& object = *state.object;
    state.tag = ObjectTag{&state, owner};
    object.setUserPointer(&state.tag);
    int flags =
        owner != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (state.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    const btTransform pose = ColliderPose(state).ToBt();
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
}

void PhysicsScene::Attach(ColliderState& state, BodyState* owner) {
    queryLayersStale_ = true;  // also reached from a sync that finds a collider re-parented or rescaled
    state.body = owner;
    if (!state.built.shape) return;  // nothing to simulate until it gets a shape
    if (owner != nullptr && !state.trigger && !state.built.concave) {
        state.relativePose = ObjectPose(owner->rigidbody).Inverse() * ColliderPose(state);
        state.childIndex = owner->compound->getNumChildShapes();
        owner->compound->addChildShape(btTransform::getIdentity(), state.built.shape.get());
        owner->parts.push_back(&state);
        ApplyMass(*owner);  // places the part relative to the new centre of mass
        return;
    }
    if (!state.object) state.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *state.object;
    object.setCollisionShape(state.built.shape.get());
    TagAndPose(state, owner);
    world_->addCollisionObject(&object);
    ++insertedSinceSort_;
    // Never simulated itself: Sync moves it and refreshes its bounds.
    object.forceActivationState(ISLAND_SLEEPING);
    state.inWorld = true;
    if (owner != nullptr) owner->followers.push_back(&state);
}

void PhysicsScene::Detach(ColliderState& state) {
    queryLayersStale_ = true;
    BodyState* owner = state.body;
    if (state.childIndex >= 0 && owner != nullptr) {
        // The compound moves its last part into the freed index; the part list does the same.
        const auto index = static_cast<std::size_t>(state.childIndex);
        owner->compound->removeChildShapeByIndex(state.childIndex);
        owner->parts[index] = owner->parts.back();
        owner->parts.pop_back();
        if (index < owner->parts.size()) owner->parts[index]->childIndex = static_cast<int>(index);
        state.childIndex = -1;
        state.body = nullptr;
        ApplyMass(*owner);
        return;
    }
    if (state.inWorld) {
        const btBroadphaseProxy& proxy = *state.object->getBroadphaseHandle();
        const btVector3 aabbMin = proxy.m_aabbMin;
        const btVector3 aabbMax = proxy.m_aabbMax;
        world_->removeCollisionObject(state.object.get());
        if (owner == nullptr && !state.trigger) WakeBodiesIn(aabbMin, aabbMax);  // what rested on it falls
        state.inWorld = false;
        if (owner != nullptr) {
            auto& riders = owner->followers;
            riders.erase(std::remove(riders.begin(), riders.end(), &state), riders.end());
        }
    }
    state.body = nullptr;
}

void PhysicsScene::Reattach(ColliderState& state, BodyState* owner) {
    Detach(state);
    Attach(state, owner);
}

void PhysicsScene::Unpark(ColliderState& state) {
    state.parked = false;
    const Transform& t = state.transform;
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const bool rescaled = glm::any(glm::greaterThan(glm::abs(scale - state.builtScale), glm::vec3(1e-5f)));
    BodyState* owner = FindOwner(state.collider, true);
    const bool part = owner != nullptr && !state.trigger && !state.built.concave;
    if (state.inWorld && (rescaled || part)) {  // it cannot come back as the object it was
        world_->removeCollisionObject(state.object.get());
        state.inWorld = false;
    }
    if (rescaled) Build(state);
    state.syncedVersion = t.Version();
    moved_.Watch(state.collider.GetTransform(), state);
    if (state.inWorld)
        Reveal(state, owner);
    else
        Attach(state, owner);
}

void PhysicsScene::Hide(ColliderState& state) {
    btCollisionObject& object = *state.object;
    btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    world_->getPairCache()->removeOverlappingPairsContainingProxy(&proxy, dispatcher_.get());
    object.setUserPointer(nullptr);  // untagged objects are passed by every walk and refused as pairs
    BodyState* owner = state.body;
    if (owner == nullptr && !state.trigger)
        WakeBodiesIn(proxy.m_aabbMin, proxy.m_aabbMax);  // what rested on it falls
    if (owner != nullptr) {
        auto& riders = owner->followers;
        riders.erase(std::remove(riders.begin(), riders.end(), &state), riders.end());
    }
    state.body = nullptr;
}

void PhysicsScene::Reveal(ColliderState& state, BodyState* owner) {
    btCollisionObject& object = *state.object;
    state.body = owner;
    TagAndPose(state, owner);
    RefreshMovedBounds(object);
    object.forceActivationState(ISLAND_SLEEPING);
    if (owner != nullptr) owner->followers.push_back(&state);
    if (!state.trigger) FindPairsOf(object);
}

void PhysicsScene::RefreshMovedBounds(btCollisionObject& object) {
    // Back where it was switched off, an object keeps its leaf: refreshing unchanged bounds would
    // move a resting object into the broad phase's tree of moving ones, and back later, at a cost.
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    const bool same = (proxy.m_aabbMin == lo && proxy.m_aabbMax == hi) ||
                      (proxy.m_aabbMin == lo - threshold && proxy.m_aabbMax == hi + threshold);
    if (!same) world_->updateSingleAabb(&object);
}

void PhysicsScene::UnparkBody(BodyState& body) {
    dynamicLeavesStale_ = true;
    body.parked = false;
    Transform& t = body.rigidbody.GetTransform();
    body.syncedVersion = t.Version();
    moved_.Watch(t, body);
    if (!body.inWorld) {
        ApplyBodySettings(body);  // changed while parked: registered anew
    } else {
        btRigidBody& simulated = *body.body;
        simulated.setUserPointer(&body.tag);
        const btTransform pose = BodyPose(body).ToBt();
        simulated.setWorldTransform(pose);
        simulated.setInterpolationWorldTransform(pose);
        if (body.dynamic) {
            simulated.forceActivationState(ACTIVE_TAG);
            simulated.activate(true);
        } else {
            simulated.forceActivationState(DISABLE_DEACTIVATION);
        }
        // Its parts are switched on after it: its pairs are looked up once they are in.
        pairsPending_.push_back(&body);
    }
    ResolveSubtree(body.rigidbody);
    jointsPending_ = true;
    BuildPendingJoints();
}

void PhysicsScene::FindPairsOf(btCollisionObject& object) {
    btBroadphaseProxy* own = object.getBroadphaseHandle();
    btOverlappingPairCache& pairs = *world_->getPairCache();
    auto visit = [&](btCollisionObject* other) {
        btBroadphaseProxy* proxy = other->getBroadphaseHandle();
        if (other != &object && proxy != nullptr)
            pairs.addOverlappingPair(own, proxy);  // filtered by the pair rules
    };
    VisitBox(*broadphase_, nodeStack_, own->m_aabbMin, own->m_aabbMax, visit);
}

bool PhysicsScene::MayFindPairs(const btBroadphaseProxy& proxy, const btVector3& aabbMin,
                                const btVector3& aabbMax, const btVector3& reach) {
    // The filter keeps a pair only with a dynamic body on one side and no trigger on either; an
    // untagged (switched off) object pairs with nothing.
    const ObjectTag* tag = TagOf(static_cast<const btCollisionObject*>(proxy.m_clientObject));
    if (tag == nullptr || IsTriggerObject(*tag)) return false;
    if (IsDynamicBody(*tag)) return true;
    if (dynamicLeavesStale_) GatherDynamicLeaves();
    // Past a few dozen dynamic bodies, the search of the trees is the quicker way to know.
    constexpr std::size_t kMostLeavesChecked = 64;
    if (dynamicLeaves_.size() > kMostLeavesChecked) return true;
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin - reach, aabbMax + reach);
    for (const btDbvtProxy* leaf : dynamicLeaves_)
        if (Intersect(bounds, leaf->leaf->volume)) return true;
    return false;
}

void PhysicsScene::GatherDynamicLeaves() {
    dynamicLeaves_.clear();
    for (const auto& body : bodies_)
        if (body->dynamic && body->inWorld && !body->parked && body->body->getBroadphaseHandle() != nullptr)
            dynamicLeaves_.push_back(static_cast<const btDbvtProxy*>(body->body->getBroadphaseHandle()));
    dynamicLeavesStale_ = false;
}

void PhysicsScene::ApplyMass(BodyState& state) {
    std::vector<MassPart>& parts = massScratch_;  // not re-entered: nothing below calls back
    parts.clear();
    for (const ColliderState* p : state.parts)
        parts.push_back({p->built.shape.get(), p->relativePose, p->built.volume});
    const float mass = std::max(state.rigidbody.Mass(), 1e-6f);
    const MassProperties props = ComputeMassProperties(parts, mass);

    if (glm::any(
            glm::greaterThan(glm::abs(props.centerOfMass - state.centerOfMass), glm::vec3(kSamePosition))))
        ++state.massRevision;  // joint frames hang off the centre of mass
    state.centerOfMass = props.centerOfMass;
    state.inertia = props.inertia;
    const Pose toCenter{-state.centerOfMass, glm::quat(1, 0, 0, 0)};
    for (std::size_t i = 0; i < state.parts.size(); ++i)
        state.compound->updateChildTransform(static_cast<int>(i),
                                             (toCenter * state.parts[i]->relativePose).ToBt(), false);
    state.compound->recalculateLocalAabb();

    btRigidBody& body = *state.body;
    if (state.dynamic)
        body.setMassProps(mass, state.inertia);
    else
        body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.updateInertiaTensor();
    const btTransform pose = BodyPose(state).ToBt();
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    if (state.inWorld && !state.parked) {
        world_->updateSingleAabb(&body);
        if (state.dynamic) body.activate(true);
    }
    jointsPending_ = true;
}

// Stores the new pose but leaves the compound alone, so a true result must be followed by
// ApplyMass. Moves within tolerance are not stored, so slow drift adds up until it is noticed.
bool PhysicsScene::PartMoved(ColliderState& state) {
    const Pose relative = ObjectPose(state.body->rigidbody).Inverse() * ColliderPose(state);
    if (SamePose(relative, state.relativePose)) return false;
    state.relativePose = relative;
    return true;
}

}  // namespace engine::detail
