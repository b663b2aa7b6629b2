// Ray casts and sphere overlaps. Each brings moved transforms in first, walks the broad phase with
// the reused stack and writes results straight into the caller's storage.

#include "BroadphaseWalk.hpp"
#include "PhysicsScene.hpp"
#include "RayShapes.hpp"
#include "SphereOverlap.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Turns world-space queries into Bullet ray and box walks, then tests the shapes each walk reaches
// exactly. A ray query checks its input with MakeRay, calls Sync, and sends each object reached to
// CastRayOn, which offers hits to a sink that keeps the nearest or fills the caller's buffer.
// GatherRayCandidates and RaycastCandidates split that path, so many rays can share one walk. Sync
// must come first because it refreshes the poses, bounds and layer records the walks read. The
// walks share nodeStack_ as scratch space.
struct Ray {
    btVector3 from;
    btVector3 to;
    float length = 0.0f;
};

// False for rays that cannot hit anything: zero or non-finite direction, no length.
bool MakeRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Ray& ray) {
    const float dirLength = glm::length(direction);
    // A NaN or infinite component makes the length non-finite, so this covers the direction as
    // well as the origin. It also refuses finite directions so large that their squared length
    // overflows.
    if (!IsFinite(origin) || !std::isfinite(dirLength) || dirLength < 1e-12f) return false;
    if (!(maxDistance > 0.0f)) return false;  // also refuses NaN
    // An infinite maxDistance passes the check above and is cut down here, so the end point is not
    // computed from it.
    ray.length = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
    ray.from = ToBt(origin);
    // Dividing by the length lets callers pass directions of any size. With direction (0, 0, 2)
    // and maxDistance 10 the ray ends 10 units away, and a hit at fraction 0.25 is 2.5 units from
    // the origin.
    ray.to = ToBt(origin + direction / dirLength * ray.length);
    return true;
}

}  // namespace

void PhysicsScene::CastRayOn(btCollisionObject& object, const btVector3& from, const btVector3& to,
                             const QueryFilter& filter, RaySink& sink) {
    const ObjectTag* tag = TagOf(&object);
    // An object with a single collider gets no further filter test below; for a compound this only
    // rules out the whole body, and each part is checked by itself.
    if (tag == nullptr || !filter.MayAccept(*tag)) return;
    auto cast = [&](ColliderState& state, const btCollisionShape& shape, const btTransform& transform) {
        btScalar fraction = 0;
        btVector3 normal;
        switch (RayHitsShape(shape, transform, from, to, fraction, normal)) {
            case RayShapeResult::Hit:
                sink.Offer(state, fraction, normal);
                break;
            case RayShapeResult::Miss:
                break;
            // Shapes without a direct ray test go through Bullet's own. The relay is made per
            // shape because it carries the collider that its hits belong to.
            case RayShapeResult::Unsupported: {
                MeshRayRelay relay(sink, state);
                const btTransform fromT(btQuaternion::getIdentity(), from);
                const btTransform toT(btQuaternion::getIdentity(), to);
                btCollisionWorld::rayTestSingle(fromT, toT, &object, &shape, transform, relay);
                break;
            }
        }
    };
    if (tag->collider != nullptr) {
        cast(*tag->collider, *object.getCollisionShape(), object.getWorldTransform());
        return;
    }
    const btCompoundShape& compound = *tag->body->compound;
    // Child i of the compound must be the shape of parts[i]. Code that adds or removes parts has
    // to keep both in the same order, or hits are credited to the wrong collider.
    for (std::size_t i = 0; i < tag->body->parts.size(); ++i) {
        ColliderState& part = *tag->body->parts[i];
        const int index = static_cast<int>(i);
        if (filter.Accepts(part))
            cast(part, *compound.getChildShape(index),
                 object.getWorldTransform() * compound.getChildTransform(index));
    }
}

void PhysicsScene::CastRay(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                           RaySink& sink) {
    auto visit = [&](btCollisionObject* object) { CastRayOn(*object, from, to, filter, sink); };
    VisitRay(*broadphase_, nodeStack_, from, to, visit, LeafMayHold{filter});
}

bool PhysicsScene::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, const QueryFilter& filter) {
    Ray ray;
    // A refused ray returns before Sync, and hit is left untouched here as on a miss.
    if (!MakeRay(origin, direction, maxDistance, ray)) return false;
    Sync();
    NearestHit nearest;
    CastRay(ray.from, ray.to, filter, nearest);
    if (nearest.collider == nullptr) return false;
    const btVector3 point = ray.from.lerp(ray.to, nearest.fraction);
    hit = RaycastHit{&nearest.collider->collider, ToGlm(point), ToGlm(nearest.normal),
                     nearest.fraction * ray.length};
    return true;
}

QueryCount PhysicsScene::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    std::span<RaycastHit> hits, const QueryFilter& filter) {
    Ray ray;
    if (!MakeRay(origin, direction, maxDistance, ray)) return {};
    Sync();
    HitBuffer buffer(hits);
    CastRay(ray.from, ray.to, filter, buffer);
    // Braced initialisers run left to right, so Finish is done before Overflowed is read.
    return {buffer.Finish(ray.from, ray.to, ray.length), buffer.Overflowed()};
}

QueryCount PhysicsScene::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                       const QueryFilter& filter) {
    // A radius of zero is allowed; NaN fails the comparison and infinity the last check.
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return {};
    Sync();
    const btVector3 c = ToBt(center);
    const auto capacity = static_cast<int>(results.size());
    int count = 0;
    bool overflowed = false;
    // Kept sorted by creation id; when full, a newer collider cannot push an older one out.
    auto add = [&](Collider& collider) {
        if (count == capacity) overflowed = true;  // this one or the newest kept one is left out
        // With an empty span the count stays 0, but overflowed still tells the caller that
        // something was touched.
        if (capacity == 0) return;
        auto begin = results.begin();
        auto at = std::upper_bound(begin, begin + count, collider.Id(),
                                   [](std::uint64_t id, const Collider* other) { return id < other->Id(); });
        // Reached only when the buffer is full and this collider is newer than all those kept.
        if (at == results.end()) return;
        if (count < capacity) ++count;
        // With capacity 2 holding ids 3 and 7, id 5 lands on the slot of 7, nothing shifts, and 3
        // and 5 remain. With room for a third, 7 moves up one slot first.
        std::move_backward(at, begin + count - 1, begin + count);
        *at = &collider;
    };
    auto visit = [&](btCollisionObject* object) {
        const ObjectTag* tag = TagOf(object);
        if (tag == nullptr || !filter.MayAccept(*tag)) return;
        if (tag->collider != nullptr) {
            if (SphereTouchesShape(c, radius, *object->getCollisionShape(), object->getWorldTransform()))
                add(tag->collider->collider);
            return;
        }
        const btCompoundShape& compound = *tag->body->compound;
        for (std::size_t i = 0; i < tag->body->parts.size(); ++i) {
            ColliderState& part = *tag->body->parts[i];
            const int index = static_cast<int>(i);
            if (filter.Accepts(part) &&
                SphereTouchesShape(c, radius, *compound.getChildShape(index),
                                   object->getWorldTransform() * compound.getChildTransform(index)))
                add(part.collider);
        }
    };
    const btVector3 extent(radius, radius, radius);
    // Results are ordered by creation, not by the order objects are met in.
    constexpr std::size_t kMostHoldersLookedAt = 32;
    // With few objects on the wanted layers, going through them directly replaces the tree walk.
    // Both ways feed the same visitor, and the sorted insert makes the results independent of
    // which one ran.
    if (layerHolders_.CountFor(filter) <= kMostHoldersLookedAt)
        layerHolders_.VisitBox(filter, c - extent, c + extent, visit);
    else
        VisitBox(*broadphase_, nodeStack_, c - extent, c + extent, visit, LeafMayHold{filter});
    return {count, overflowed};
}

// The box must enclose the rays cast later, since objects outside it are not gathered. Candidates
// hold plain object pointers, so they must be gathered again once the scene changes; revision_
// rises when it does.
void PhysicsScene::GatherRayCandidates(const glm::vec3& boundsMin, const glm::vec3& boundsMax,
                                       const QueryFilter& filter, std::vector<RayCandidate>& out) {
    out.clear();
    Sync();
    auto visit = [&](btCollisionObject* object, const btDbvtVolume& volume) {
        const ObjectTag* tag = TagOf(object);
        if (tag == nullptr || !filter.MayAccept(*tag)) return;
        out.push_back(RayCandidate{object, volume.Mins(), volume.Maxs()});
    };
    VisitBoxLeaves(*broadphase_, nodeStack_, ToBt(boundsMin), ToBt(boundsMax), visit, LeafMayHold{filter});
}

bool PhysicsScene::RaycastCandidates(std::span<const RayCandidate> candidates, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                                     const QueryFilter& filter) {
    Ray ray;
    if (!MakeRay(origin, direction, maxDistance, ray)) return false;
    // Brings poses up to date for the exact casts but adds nothing to the candidates. The filter
    // is applied again below, so it may be narrower than the one used for gathering, not wider.
    Sync();
    NearestHit nearest;
    // Each object's leaf is tested as the broad-phase walk tests it, so exactly the objects the walk
    // would reach are cast against.
    const RaySlabs slabs(ray.from, ray.to);
    for (const RayCandidate& candidate : candidates)
        if (slabs.Cross(candidate.boundsMin, candidate.boundsMax))
            CastRayOn(*candidate.object, ray.from, ray.to, filter, nearest);
    if (nearest.collider == nullptr) return false;
    const btVector3 point = ray.from.lerp(ray.to, nearest.fraction);
    hit = RaycastHit{&nearest.collider->collider, ToGlm(point), ToGlm(nearest.normal),
                     nearest.fraction * ray.length};
    return true;
}

}  // namespace engine::detail
