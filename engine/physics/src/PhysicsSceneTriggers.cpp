// Finding trigger overlaps after each step: every trigger looks in the broad phase around itself
// and tests each candidate collider exactly.

#include "BroadphaseWalk.hpp"
#include "PhysicsScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace engine::detail {

namespace {

// Records whether an exact test found the shapes touching; keeps no contact points.
class TouchResult final : public btManifoldResult {
  public:
    TouchResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
        : btManifoldResult(a, b) {}
    void addContactPoint(const btVector3& normalOnBInWorld, const btVector3& pointInWorld,
                         btScalar depth) override {
        (void)normalOnBInWorld;
        (void)pointInWorld;
        // Bullet may also report pairs that are near but still apart, with a positive distance in
        // depth. Only zero or less counts as touching: 0.01 leaves the flag alone, -0.01 sets it,
        // and no later contact clears it.
        if (depth <= 0) touching = true;
    }
    bool touching = false;
};

}  // namespace

void PhysicsScene::FindTriggerOverlaps() {
    triggers_.BeginStep();
    triggerScratch_.clear();
    // The triggers are picked out before the first test, so the passes run over a fixed list of
    // raw pointers, which colliders_ must keep alive until the second loop ends.
    for (auto& c : colliders_)
        if (c->trigger && c->inWorld) triggerScratch_.push_back(c.get());
    for (ColliderState* trigger : triggerScratch_) TestTrigger(*trigger);
}

// Walks the broad phase with the trigger's world box, then narrows each object found to colliders:
// a standalone object yields one, a compound yields its parts. A pair reaches triggers_.Found only
// after the trigger order, layer and shape checks pass, with the costly exact test last.
void PhysicsScene::TestTrigger(ColliderState& trigger) {
    const btCollisionObject& self = *trigger.object;
    const int layer = trigger.collider.GetGameObject().Layer();
    auto consider = [&](ColliderState& other, const btCollisionObject& object, const btCollisionShape& shape,
                        const btTransform& transform, int childIndex) {
        // Two triggers meet once: in the pass of the one created first.
        if (other.trigger && other.collider.Id() < trigger.collider.Id()) return;
        if (!layers_.Collide(layer, other.collider.GetGameObject().Layer())) return;
        if (Touching(trigger, object, shape, transform, childIndex)) triggers_.Found(trigger, other);
    };
    auto visit = [&](btCollisionObject* object) {
        if (object == &self) return;
        const ObjectTag* tag = TagOf(object);
        if (tag == nullptr) return;
        if (trigger.body != nullptr && tag->body == trigger.body) return;  // its own body and fellow riders
        if (tag->collider != nullptr) {
            consider(*tag->collider, *object, *object->getCollisionShape(), object->getWorldTransform(), -1);
            return;
        }
        if (tag->body == nullptr) return;
        const btCompoundShape& compound = *tag->body->compound;
        // The parts share one Bullet object, so each is tested alone with its own child shape. The
        // order of parts must match the compound's children, or an overlap would be credited to
        // the wrong collider.
        for (std::size_t i = 0; i < tag->body->parts.size(); ++i) {
            const int index = static_cast<int>(i);
            // The child transform is relative to the object: with an unrotated object at (10, 0,
            // 0) and a child at (0, 2, 0), the part is tested at (10, 2, 0).
            consider(*tag->body->parts[i], *object, *compound.getChildShape(index),
                     object->getWorldTransform() * compound.getChildTransform(index), index);
        }
    };
    btVector3 aabbMin, aabbMax;
    self.getCollisionShape()->getAabb(self.getWorldTransform(), aabbMin, aabbMax);
    VisitBox(*broadphase_, nodeStack_, aabbMin, aabbMax, visit);
}

bool PhysicsScene::Touching(ColliderState& trigger, const btCollisionObject& other,
                            const btCollisionShape& shape, const btTransform& transform, int childIndex) {
    const btCollisionObject& self = *trigger.object;
    const btCollisionObjectWrapper a(nullptr, self.getCollisionShape(), &self, self.getWorldTransform(), -1,
                                     -1);
    const btCollisionObjectWrapper b(nullptr, &shape, &other, transform, -1, childIndex);
    btCollisionAlgorithm* algorithm =
        dispatcher_->findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (algorithm == nullptr) return false;
    TouchResult result(&a, &b);
    algorithm->processCollision(&a, &b, world_->getDispatchInfo(), &result);
    // The algorithm lives in memory owned by the dispatcher, so delete would be wrong: the
    // destructor is run by hand, then the memory is handed back. Both steps must follow
    // processCollision.
    algorithm->~btCollisionAlgorithm();
    dispatcher_->freeCollisionAlgorithm(algorithm);
    return result.touching;
}

}  // namespace engine::detail
