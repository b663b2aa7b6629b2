#pragma once
// Where ray hits go: the nearest one, or the nearest N straight into the caller's buffer (one per
// collider). Meshes are tested by the simulation library, whose reports are passed on. Nothing here
// allocates.

#include "Records.hpp"

#include "engine/physics/QueryTypes.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <cstdint>
#include <span>

namespace engine::detail {

/// Which colliders a query reports.
struct QueryFilter {
    std::uint32_t layerMask = kAllLayers;
    TriggerInteraction triggers = TriggerInteraction::Ignore;

    bool Accepts(const ColliderState& state) const;
    /// False when no collider of the object can be reported (skips the exact test).
    bool MayAccept(const ObjectTag& tag) const;
};

/// The collider a hit or contact on an object belongs to: its own collider, or the compound part.
ColliderState* PartOf(const ObjectTag& tag, int childIndex);

class RaySink {
  public:
    virtual ~RaySink() = default;
    /// `fraction` along the segment, `normal` of unit length in world space.
    virtual void Offer(ColliderState& collider, btScalar fraction, const btVector3& normal) = 0;
    /// Hits at or beyond this fraction can no longer be kept.
    btScalar Limit() const { return limit_; }

  protected:
    btScalar limit_ = 1;
};

class NearestHit final : public RaySink {
  public:
    void Offer(ColliderState& collider, btScalar fraction, const btVector3& normal) override;

    ColliderState* collider = nullptr;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
};

class HitBuffer final : public RaySink {
  public:
    /// Keeps fractions in RaycastHit::distance until Finish.
    explicit HitBuffer(std::span<RaycastHit> hits) : hits_(hits) {}
    void Offer(ColliderState& collider, btScalar fraction, const btVector3& normal) override;
    /// Turns fractions into points and distances; returns the number of hits.
    int Finish(const btVector3& from, const btVector3& to, float length);
    /// Whether a collider on the ray found no slot.
    bool Overflowed() const { return overflowed_; }

  private:
    std::span<RaycastHit> hits_;
    int count_ = 0;
    bool overflowed_ = false;
};

/// Passes the simulation library's mesh ray reports for one collider on to a sink.
class MeshRayRelay final : public btCollisionWorld::RayResultCallback {
  public:
    MeshRayRelay(RaySink& sink, ColliderState& collider) : sink_(sink), collider_(collider) {
        m_closestHitFraction = sink.Limit();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  private:
    RaySink& sink_;
    ColliderState& collider_;
};

}  // namespace engine::detail
