/*
 * Gathers the broad-phase objects in a box once, so that many rays inside the box can be tested
 * against that short list instead of the whole scene. Gather stores its arguments along with the
 * scene's revision, and Refresh uses them to gather again when the revision has moved. Raycast
 * falls back to a full scene query whenever the list might not cover the ray.
 */
#include "engine/physics/RayRegion.hpp"

#include "PhysicsScene.hpp"
#include "RayCandidate.hpp"

#include "engine/physics/PhysicsWorld.hpp"

#include <glm/glm.hpp>

#include <cmath>

namespace engine {

namespace {

constexpr std::size_t kInitialCapacity = 64;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Inside(const glm::vec3& p, const glm::vec3& boundsMin, const glm::vec3& boundsMax) {
    return glm::all(glm::greaterThanEqual(p, boundsMin)) && glm::all(glm::lessThanEqual(p, boundsMax));
}

}  // namespace

// Defaulted here, where RayCandidate.hpp gives the list's element type in full.
RayRegion::RayRegion() = default;
RayRegion::~RayRegion() = default;
RayRegion::RayRegion(RayRegion&&) noexcept = default;
RayRegion& RayRegion::operator=(RayRegion&&) noexcept = default;

void RayRegion::Gather(PhysicsWorld& physics, const glm::vec3& boundsMin, const glm::vec3& boundsMax,
                       std::uint32_t layerMask, TriggerInteraction triggers) {
    physics_ = &physics;
    boundsMin_ = boundsMin;
    boundsMax_ = boundsMax;
    layerMask_ = layerMask;
    triggers_ = triggers;
    const bool finite = Finite(boundsMin) && Finite(boundsMax);
    // Bounds that are not finite or are inverted leave the list empty and send each ray to the
    // scene. A flat box, with equal bounds on an axis, is valid.
    valid_ = finite && glm::all(glm::lessThanEqual(boundsMin, boundsMax));
    // Room for a crowded box from the start, so that a region's list does not grow as it moves
    // about from frame to frame.
    if (candidates_.capacity() == 0) candidates_.reserve(kInitialCapacity);
    candidates_.clear();
    detail::PhysicsScene& scene = physics.Scene();
    if (valid_) scene.GatherRayCandidates(boundsMin, boundsMax, {layerMask, triggers}, candidates_);
    revision_ = scene.Revision();
}

// Counts the list as last gathered, without refreshing it.
std::size_t RayRegion::CandidateCount() const {
    return candidates_.size();
}

void RayRegion::Refresh() {
    detail::PhysicsScene& scene = physics_->Scene();
    // Sync comes first, so the revision is compared after whatever the sync changes.
    scene.Sync();
    if (scene.Revision() != revision_) Gather(*physics_, boundsMin_, boundsMax_, layerMask_, triggers_);
}

bool RayRegion::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        RaycastHit& hit) {
    if (physics_ == nullptr) return false;
    const detail::QueryFilter filter{layerMask_, triggers_};
    detail::PhysicsScene& scene = physics_->Scene();
    // A ray that leaves the box may meet colliders that were not gathered.
    const float length = glm::length(direction);
    // The box is convex, so a segment with both ends inside lies wholly inside. In a box from 0 to
    // 10, a ray from x = 2 along +x stays inside for distance 5 (end 7) but not for 9 (end 11).
    // The length test precedes the division and guards it against zero.
    const bool inside =
        valid_ && std::isfinite(maxDistance) && length > 0.0f && Inside(origin, boundsMin_, boundsMax_) &&
        Inside(origin + direction / length * std::min(maxDistance, PhysicsWorld::kMaxRayDistance), boundsMin_,
               boundsMax_);
    if (!inside) return scene.Raycast(origin, direction, maxDistance, hit, filter);
    Refresh();
    return scene.RaycastCandidates(candidates_, origin, direction, maxDistance, hit, filter);
}

}  // namespace engine
