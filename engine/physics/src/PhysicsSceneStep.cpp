// Bringing transforms into the simulation, the fixed step and writing poses back.

#include "BroadphaseWalk.hpp"
#include "PhysicsScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>

namespace engine::detail {

namespace {

// Fewer objects than this coming in never make the broad phase rebuild its trees.
constexpr std::size_t kSortAfterInserted = 64;

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p != nullptr; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace

void PhysicsScene::Sync() {
    // Runs before every query and step. Only what moved since the last look is brought in, so a
    // query with nothing moved costs nothing extra and a fan of rays cast in a row syncs once.
    if (!moved_.Empty()) {
        ++revision_;
        moved_.Drain([this](BodyState& body) { SyncBody(body); },
                     [this](ColliderState& collider) { SyncCollider(collider); });
    }
    BuildPendingJoints();
    if (!pairsPending_.empty()) FindPendingPairs();
    if (insertedSinceSort_ >= kSortAfterInserted) SortBroadphaseAfterBatch();
    if (queryLayersStale_ || (objectWorld_ != nullptr && objectWorld_->LayerChanges() != seenLayerChanges_))
        RefreshQueryLayers();
}

void PhysicsScene::RefreshQueryLayers() {
    // Rare in steady play (a trap placed, a valuable taken, a resident falling), and the walk is
    // over the simulation's own array.
    if (objectWorld_ != nullptr && objectWorld_->LayerChanges() != seenLayerChanges_) {
        seenLayerChanges_ = objectWorld_->LayerChanges();
        ++revision_;  // gathered ray regions look again
    }
    queryLayersStale_ = false;
    layerHolders_.Clear();
    const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* object = objects[i];
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        if (proxy == nullptr) continue;
        const QueryLayers layers = LayersHeldBy(TagOf(object));
        StoreQueryLayers(*proxy, layers);
        layerHolders_.Add(*object, layers);
    }
}

void PhysicsScene::FindPendingPairs() {
    // A body switched on where it was switched off keeps its broad-phase bounds, so the broad
    // phase would not look for its pairs again until it moved out of them.
    for (BodyState* body : pairsPending_) {
        if (body->parked || !body->inWorld) continue;
        RefreshMovedBounds(*body->body);
        FindPairsOf(*body->body);
    }
    pairsPending_.clear();
}

void PhysicsScene::SortBroadphaseAfterBatch() {
    // Objects come into the broad phase's tree of moving objects one by one, in the order they
    // were made. The step's upkeep moves what has rested for two steps into the tree of resting
    // objects and re-sorts a few leaves per step; until then (a stage just built, a menu or a
    // paused stage that does not step) every ray walks one unsorted tree of everything, at half
    // the speed, and at a fifth of it once moved objects are re-inserted into it. So after a batch
    // of at least a quarter of the objects, that upkeep runs at once: twice, which is what two
    // steps do for the batch, then one re-sorting pass over every leaf. Moving the batch between
    // the trees allocates, as making it did; the passes do not.
    const std::size_t leaves = static_cast<std::size_t>(broadphase_->m_sets[0].m_leaves) +
                               static_cast<std::size_t>(broadphase_->m_sets[1].m_leaves);
    if (insertedSinceSort_ * 4 < leaves) return;
    insertedSinceSort_ = 0;
    broadphase_->collide(dispatcher_.get());
    broadphase_->collide(dispatcher_.get());
    for (btDbvt& set : broadphase_->m_sets) set.optimizeIncremental(set.m_leaves);
}

void PhysicsScene::SyncBody(BodyState& state) {
    const Transform& t = state.transform;
    if (state.parked || t.Version() == state.syncedVersion) return;
    state.syncedVersion = t.Version();
    const btTransform pose = BodyPose(state).ToBt();
    btRigidBody& body = *state.body;
    body.setWorldTransform(pose);
    if (state.dynamic) {
        // Set from outside: a teleport. A kinematic body keeps its previous pose to take a velocity from.
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
    }
    if (state.inWorld) world_->updateSingleAabb(&body);
}

void PhysicsScene::SyncCollider(ColliderState& state) {
    const Transform& t = state.transform;
    if (state.parked || t.Version() == state.syncedVersion) return;  // a parked one is posed when switched on
    state.syncedVersion = t.Version();

    BodyState* owner = state.body;
    const bool ownerAbove = owner != nullptr && t.IsChildOf(owner->rigidbody.GetTransform());
    BodyState* wanted = ownerAbove ? owner : FindOwner(state.collider);
    const glm::vec3 scale = glm::abs(t.LossyScale());
    if (glm::any(glm::greaterThan(glm::abs(scale - state.builtScale), glm::vec3(1e-5f)))) {
        Detach(state);
        Build(state);
        Attach(state, wanted);
        return;
    }
    if (wanted != owner) {
        Reattach(state, wanted);
        return;
    }
    if (state.childIndex >= 0) {
        if (PartMoved(state)) ApplyMass(*owner);
    } else if (state.inWorld) {
        btCollisionObject& object = *state.object;
        const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
        const btVector3 oldMin = proxy.m_aabbMin;
        const btVector3 oldMax = proxy.m_aabbMax;
        const btTransform pose = ColliderPose(state).ToBt();
        object.setWorldTransform(pose);
        object.setInterpolationWorldTransform(pose);
        world_->updateSingleAabb(&object);
        // Bodies resting on a moved static collider, where it was or where it is now, must notice.
        if (state.body == nullptr && !state.trigger) {
            btVector3 lo = oldMin, hi = oldMax;
            lo.setMin(proxy.m_aabbMin);
            hi.setMax(proxy.m_aabbMax);
            WakeBodiesIn(lo, hi);
        }
    }
}

void PhysicsScene::WakeBodiesIn(const btVector3& aabbMin, const btVector3& aabbMax) {
    auto visit = [](btCollisionObject* object) {
        const ObjectTag* tag = TagOf(object);
        if (tag != nullptr && tag->collider == nullptr && tag->body != nullptr && tag->body->dynamic)
            object->activate(true);
    };
    VisitBox(*broadphase_, nodeStack_, aabbMin, aabbMax, visit);
}

void PhysicsScene::Step(float fixedDeltaTime) {
    Sync();
    ++revision_;
    world_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    WriteBack();
    FindTriggerOverlaps();
    exitScratch_.clear();
    enterScratch_.clear();
    triggers_.EndStep(exitScratch_, enterScratch_);
    TriggerTracker::Deliver(exitScratch_, false, nullptr);
    TriggerTracker::Deliver(enterScratch_, true, &triggers_);
}

void PhysicsScene::WriteBack() {
    writeOrder_.clear();
    for (auto& b : bodies_)
        if (b->dynamic && b->inWorld && !b->parked)
            writeOrder_.emplace_back(Depth(b->rigidbody.GetTransform()), b.get());
    // Parents first: writing a parent moves its children's transforms, and each child body then
    // puts its own transform back where the simulation has it, asleep or not.
    std::sort(writeOrder_.begin(), writeOrder_.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first < y.first : x.second->slot < y.second->slot;
    });
    auto written = writeOrder_.begin();
    for (auto& entry : writeOrder_) {
        BodyState& b = *entry.second;
        Transform& t = b.rigidbody.GetTransform();
        if (!b.body->isActive() && t.Version() == b.syncedVersion) continue;
        const Pose pose =
            Pose::FromBt(b.body->getWorldTransform()) * Pose{-b.centerOfMass, glm::quat(1, 0, 0, 0)};
        t.SetPositionAndRotation(pose.position, pose.rotation);
        *written++ = entry;
    }
    writeOrder_.erase(written, writeOrder_.end());
    // What was just written is what the simulation holds: no need to sync it back in.
    for (auto& [depth, b] : writeOrder_) {
        b->syncedVersion = b->rigidbody.GetTransform().Version();
        for (ColliderState* part : b->parts) part->syncedVersion = part->transform.Version();
        world_->updateSingleAabb(b->body.get());
    }
    // Triggers and meshes riding on the moved bodies follow now, before triggers are looked for.
    for (auto& [depth, b] : writeOrder_)
        for (ColliderState* rider : b->followers) SyncCollider(*rider);
}

}  // namespace engine::detail
