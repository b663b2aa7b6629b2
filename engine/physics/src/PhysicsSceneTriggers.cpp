// Finding trigger overlaps after each step: every trigger looks in the broad phase around itself
// and tests each candidate collider exactly; a crowd of triggers that meet only solids is found
// from the solids' side.

#include "BroadphaseWalk.hpp"
#include "PhysicsScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include <optional>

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

/// [world units] rounding room when two shapes' bounds are compared.
constexpr btScalar kBoundsSlack = 1e-4f;

// Whether two convex shapes touch, margins included, when a distance search can tell: a trigger
// needs only yes or no, not the penetration depth the contact algorithms go on to work out for
// overlapping shapes. Two shapes of one kind keep their own algorithm (two boxes' takes their
// edges as sharp), which the distance search would not match exactly.
std::optional<bool> ConvexTouch(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                                const btTransform& tb) {
    if (!a.isConvex() || !b.isConvex()) return std::nullopt;
    // Pairs of one kind of shape have exact algorithms of their own, cheap enough.
    if (a.getShapeType() == b.getShapeType()) return std::nullopt;
    const auto& convexA = static_cast<const btConvexShape&>(a);
    const auto& convexB = static_cast<const btConvexShape&>(b);
    btGjkEpaSolver2::sResults result;
    btVector3 guess = tb.getOrigin() - ta.getOrigin();
    if (guess.length2() < SIMD_EPSILON) guess.setValue(1, 0, 0);
    if (btGjkEpaSolver2::Distance(&convexA, ta, &convexB, tb, guess, result))
        return result.distance <= convexA.getMargin() + convexB.getMargin();
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    return std::nullopt;  // the search failed: the full test decides
}

// Whether a component of the collider's object, or of its body's object, may take trigger calls.
bool Heard(const ColliderState& c) {
    if (c.collider.GetGameObject().MayTakeTriggerCalls()) return true;
    return c.body != nullptr && c.body->rigidbody.GetGameObject().MayTakeTriggerCalls();
}

}  // namespace

void PhysicsScene::FindTriggerOverlaps() {
    triggers_.BeginStep();
    triggerScratch_.clear();
    solidScratch_.clear();
    triggerCandidates_ = 0;
    std::uint32_t triggerLayers = 0;
    bool anyUnheard = false;
    for (auto& c : colliders_) {
        if (!c->trigger || !c->inWorld || c->parked) continue;
        c->heard = Heard(*c);
        anyUnheard |= !c->heard;
        triggerScratch_.push_back(c.get());
        triggerLayers |= 1u << static_cast<unsigned>(c->collider.GetGameObject().Layer());
    }
    // Nobody hears a pair of which no side is heard, so such pairs are not looked for. A trigger
    // nobody hears does not look around itself: heard triggers find it in their passes, and heard
    // solids look for it.
    // Triggers of a layer that meets no trigger layer ("lone" triggers) pair with solid colliders
    // only. When they outnumber the solids that could meet them, those solids look for them
    // instead: a crowd of overlapping triggers then costs one walk per solid, rather than one walk
    // per trigger with the whole crowd in each.
    std::uint32_t lone = 0;
    std::uint32_t meetLone = 0;  // layers a lone trigger meets
    for (int layer = 0; layer < 32; ++layer) {
        if ((triggerLayers >> layer & 1u) == 0 || (layers_.Mask(layer) & triggerLayers) != 0) continue;
        lone |= 1u << layer;
        meetLone |= layers_.Mask(layer);
    }
    std::size_t loneTriggers = 0;
    for (const ColliderState* trigger : triggerScratch_)
        loneTriggers += trigger->heard && (lone >> trigger->collider.GetGameObject().Layer() & 1u) != 0;
    if (loneTriggers > 0 || anyUnheard)
        for (auto& c : colliders_) {
            if (c->trigger) continue;
            // A part of a body is in the world with its body.
            const bool inWorld =
                (c->inWorld && !c->parked) || (c->childIndex >= 0 && c->body != nullptr && c->body->inWorld);
            if (!inWorld) continue;
            c->heard = Heard(*c);
            const bool meetsLone =
                loneTriggers > 0 && (meetLone >> c->collider.GetGameObject().Layer() & 1u) != 0;
            if (meetsLone || (anyUnheard && c->heard)) solidScratch_.push_back(c.get());
        }
    std::size_t loneSolids = 0;
    for (const ColliderState* solid : solidScratch_)
        loneSolids += (meetLone >> solid->collider.GetGameObject().Layer() & 1u) != 0;
    const bool fromSolids = loneSolids < loneTriggers;
    for (ColliderState* trigger : triggerScratch_)
        if (trigger->heard && (!fromSolids || (lone >> trigger->collider.GetGameObject().Layer() & 1u) == 0))
            TestTrigger(*trigger);
    for (ColliderState* solid : solidScratch_) {
        const bool meetsLone = (meetLone >> solid->collider.GetGameObject().Layer() & 1u) != 0;
        if ((fromSolids && meetsLone) || (anyUnheard && solid->heard))
            TestSolidAgainstTriggers(*solid, fromSolids ? lone : 0u);
    }
}

void PhysicsScene::TestSolidAgainstTriggers(ColliderState& solid, std::uint32_t heardLayers) {
    // A solid is a standalone object or one part of its body's compound shape.
    const btCollisionObject* object = solid.object.get();
    const btCollisionShape* shape = nullptr;
    btTransform transform;
    if (object != nullptr) {
        shape = object->getCollisionShape();
        transform = object->getWorldTransform();
    } else if (solid.body != nullptr && solid.body->body && solid.childIndex >= 0) {
        object = solid.body->body.get();
        const btCompoundShape& compound = *solid.body->compound;
        shape = compound.getChildShape(solid.childIndex);
        transform = object->getWorldTransform() * compound.getChildTransform(solid.childIndex);
    }
    if (object == nullptr || shape == nullptr) return;
    const ObjectTag* own = TagOf(object);
    const int layer = solid.collider.GetGameObject().Layer();
    auto visit = [&](btCollisionObject* candidate) {
        ++triggerCandidates_;
        const ObjectTag* tag = TagOf(candidate);
        if (tag == nullptr || tag->collider == nullptr) return;
        ColliderState& trigger = *tag->collider;
        if (!trigger.trigger || !trigger.inWorld || trigger.parked) return;
        // This pass finds the heard triggers of the given layers, and the unheard ones when the
        // solid is heard; the others are found by the triggers' own passes, or by nobody.
        const int triggerLayer = trigger.collider.GetGameObject().Layer();
        if (trigger.heard ? (heardLayers >> triggerLayer & 1u) == 0 : !solid.heard) return;
        if (trigger.body != nullptr && own != nullptr && own->body == trigger.body) return;
        if (!layers_.Collide(layer, triggerLayer)) return;
        if (Touching(trigger, *object, *shape, transform,
                     object == solid.object.get() ? -1 : solid.childIndex))
            triggers_.Found(trigger, solid);
    };
    btVector3 aabbMin, aabbMax;
    shape->getAabb(transform, aabbMin, aabbMax);
    VisitBox(*broadphase_, nodeStack_, aabbMin, aabbMax, visit);
}

void PhysicsScene::TestTrigger(ColliderState& trigger) {
    const btCollisionObject& self = *trigger.object;
    const int layer = trigger.collider.GetGameObject().Layer();
    auto consider = [&](ColliderState& other, const btCollisionObject& object, const btCollisionShape& shape,
                        const btTransform& transform, int childIndex) {
        // Two heard triggers meet once: in the pass of the one created first. One nobody hears
        // has no pass of its own.
        if (other.trigger && other.heard && other.collider.Id() < trigger.collider.Id()) return;
        if (!layers_.Collide(layer, other.collider.GetGameObject().Layer())) return;
        if (Touching(trigger, object, shape, transform, childIndex)) triggers_.Found(trigger, other);
    };
    auto visit = [&](btCollisionObject* object) {
        ++triggerCandidates_;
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
        for (std::size_t i = 0; i < tag->body->parts.size(); ++i) {
            const int index = static_cast<int>(i);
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
    // The broad phase's bounds are padded for movement; shapes whose own bounds are apart cannot
    // touch.
    btVector3 selfMin, selfMax, otherMin, otherMax;
    self.getCollisionShape()->getAabb(self.getWorldTransform(), selfMin, selfMax);
    shape.getAabb(transform, otherMin, otherMax);
    const btVector3 slack(kBoundsSlack, kBoundsSlack, kBoundsSlack);
    if (!TestAabbAgainstAabb2(selfMin - slack, selfMax + slack, otherMin, otherMax)) return false;
    const std::optional<bool> quick =
        ConvexTouch(*self.getCollisionShape(), self.getWorldTransform(), shape, transform);
    // Most trigger overlaps are limbs within one figure, deep in each other: no depth is needed.
    if (quick) return *quick;
    const btCollisionObjectWrapper a(nullptr, self.getCollisionShape(), &self, self.getWorldTransform(), -1,
                                     -1);
    const btCollisionObjectWrapper b(nullptr, &shape, &other, transform, -1, childIndex);
    btCollisionAlgorithm* algorithm =
        dispatcher_->findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (algorithm == nullptr) return false;
    TouchResult result(&a, &b);
    algorithm->processCollision(&a, &b, world_->getDispatchInfo(), &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher_->freeCollisionAlgorithm(algorithm);
    return result.touching;
}

}  // namespace engine::detail
