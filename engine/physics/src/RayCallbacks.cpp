/*
 * Decides which colliders a query may report and collects the ray hits offered for them. Hits
 * reach a sink through Offer, and the sink lowers its limit as it fills, which lets later hits be
 * turned away early. MeshRayRelay feeds mesh hits into the same sinks. A HitBuffer holds fractions
 * while hits arrive, so Finish must run once, after the last Offer.
 */
#include "RayCallbacks.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"

#include <algorithm>

namespace engine::detail {

bool QueryFilter::Accepts(const ColliderState& state) const {
    if (state.trigger && triggers == TriggerInteraction::Ignore) return false;
    return (layerMask & LayerBit(state.collider.GetGameObject().Layer())) != 0;
}

bool QueryFilter::MayAccept(const ObjectTag& tag) const {
    if (tag.collider != nullptr) return Accepts(*tag.collider);
    if (tag.body == nullptr) return false;
    for (const ColliderState* part : tag.body->parts)
        if (Accepts(*part)) return true;
    return false;
}

// A standalone collider ignores the child index. For a body, an index outside the parts (such as
// -1) still resolves when there is just one part; with two or more the owner is ambiguous and the
// result is nullptr.
ColliderState* PartOf(const ObjectTag& tag, int childIndex) {
    if (tag.collider != nullptr) return tag.collider;
    if (tag.body == nullptr) return nullptr;
    const auto& parts = tag.body->parts;
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < parts.size())
        return parts[static_cast<std::size_t>(childIndex)];
    return parts.size() == 1 ? parts.front() : nullptr;
}

void NearestHit::Offer(ColliderState& state, btScalar f, const btVector3& n) {
    // The limit starts at 1, so a hit exactly at the segment's end is dropped, and of two equal
    // fractions the first offered stays.
    if (f >= limit_) return;
    limit_ = f;
    collider = &state;
    fraction = f;
    normal = n;
}

void HitBuffer::Offer(ColliderState& state, btScalar fraction, const btVector3& n) {
    Collider* collider = &state.collider;
    const auto begin = hits_.begin();
    const auto end = begin + count_;
    auto held = [&] {
        return std::any_of(begin, end, [&](const RaycastHit& h) { return h.collider == collider; });
    };
    if (hits_.empty() || fraction >= limit_) {
        // On the ray but beyond a full buffer's farthest hit: lost, unless it is a farther face of
        // a collider already held.
        if (fraction < 1 && count_ == static_cast<int>(hits_.size()) && !held()) overflowed_ = true;
        return;
    }
    // One hit per collider (a mesh reports each triangle it crosses): keep the nearest.
    auto same = std::find_if(begin, end, [&](const RaycastHit& h) { return h.collider == collider; });
    if (same != end) {
        if (same->distance <= fraction) return;
        std::move(same + 1, end, same);
        --count_;
    }
    // Keeps the hits sorted by fraction. With two slots holding 0.2 and 0.6, a new collider at 0.4
    // goes to index 1, pushes out 0.6, sets the overflow flag and lowers the limit to 0.4.
    auto at = std::upper_bound(begin, begin + count_, fraction,
                               [](btScalar f, const RaycastHit& h) { return f < h.distance; });
    if (count_ < static_cast<int>(hits_.size()))
        ++count_;
    else
        overflowed_ = true;  // the farthest held hit makes way
    std::move_backward(at, begin + count_ - 1, begin + count_);
    *at = RaycastHit{collider, {0, 0, 0}, {n.x(), n.y(), n.z()}, static_cast<float>(fraction)};
    // Once the buffer is full, nothing beyond its farthest hit can get in.
    if (count_ == static_cast<int>(hits_.size())) limit_ = hits_.back().distance;
}

int HitBuffer::Finish(const btVector3& from, const btVector3& to, float length) {
    for (int i = 0; i < count_; ++i) {
        RaycastHit& h = hits_[static_cast<std::size_t>(i)];
        // The point must be worked out while distance is still a fraction. For a length of 20, a
        // fraction of 0.25 becomes a distance of 5.
        const btVector3 p = from.lerp(to, h.distance);
        h.point = {p.x(), p.y(), p.z()};
        h.distance *= length;
    }
    return count_;
}

btScalar MeshRayRelay::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    btVector3 n = normalInWorldSpace
                      ? result.m_hitNormalLocal
                      : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const btScalar length = n.length();
    if (length > 0) n /= length;
    sink_.Offer(collider_, result.m_hitFraction, n);
    // Hands the sink's limit back to the library, so triangles beyond it are skipped. It stays at
    // 1 while a HitBuffer has free slots.
    m_closestHitFraction = sink_.Limit();
    return m_closestHitFraction;
}

}  // namespace engine::detail
