#pragma once
/// Many rays cast from inside one box against the same layers, the way a vision cone traces its
/// fan: the colliders on the layers whose bounds touch the box are gathered from the broad phase
/// once, and each ray then tests only those instead of walking the whole broad phase (past every
/// figure's limbs). A ray that stays inside the box gets exactly the hit `PhysicsWorld::Raycast`
/// would give it; a ray that leaves the box is cast through the whole world.
///
/// The region looks again by itself when anything in the physics moved, was added, removed or
/// changed since it gathered, so it may be kept from frame to frame; a collider moved to another
/// layer is seen on its new layer once the region gathers again (`Gather`). It must not outlive
/// its PhysicsWorld. Once its list has grown to the box's contents it allocates nothing.

#include "engine/physics/QueryTypes.hpp"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsWorld;

namespace detail {
struct RayCandidate;
}

class RayRegion {
  public:
    RayRegion();
    ~RayRegion();
    RayRegion(RayRegion&&) noexcept;
    RayRegion& operator=(RayRegion&&) noexcept;
    RayRegion(const RayRegion&) = delete;
    RayRegion& operator=(const RayRegion&) = delete;

    /// Gathers the colliders on `layerMask` whose bounds touch the box from `boundsMin` to
    /// `boundsMax` (world space). A box that is not finite, or inside out, gathers nothing and
    /// leaves every ray to the whole world.
    void Gather(PhysicsWorld& physics, const glm::vec3& boundsMin, const glm::vec3& boundsMax,
                std::uint32_t layerMask = kAllLayers,
                TriggerInteraction triggers = TriggerInteraction::Ignore);

    /// The nearest collider along the ray, within `maxDistance`, as `PhysicsWorld::Raycast` with the
    /// gathered layers. Before any `Gather`, nothing is hit.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit);

    /// How many broad-phase objects the last gathering found.
    std::size_t CandidateCount() const;

  private:
    void Refresh();

    PhysicsWorld* physics_ = nullptr;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    std::uint32_t layerMask_ = kAllLayers;
    TriggerInteraction triggers_ = TriggerInteraction::Ignore;
    bool valid_ = false;  // the box is finite and not inside out
    std::uint64_t revision_ = 0;
    std::vector<detail::RayCandidate> candidates_;
};

}  // namespace engine
