#pragma once
/// The physics of one world: rigid bodies, colliders, joints, trigger volumes and queries.
/// Add one per world (`world.AddSystem<PhysicsWorld>()`) before creating physical objects; the
/// components find it with `GetWorld().GetSystem<PhysicsWorld>()`.
///
/// Each fixed step it moves kinematic bodies and colliders to their transforms, steps the
/// simulation by the fixed step, writes dynamic bodies' poses back to their transforms and then
/// reports trigger contacts that began or ended (exits first, then enters, each sorted by the
/// colliders' creation ids). Queries first bring moved transforms into the simulation, so they see
/// objects moved earlier in the same frame; they allocate nothing.

#include "engine/core/WorldSystem.hpp"
#include "engine/physics/QueryTypes.hpp"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

namespace detail {
class PhysicsScene;
}

class PhysicsWorld final : public WorldSystem {
  public:
    /// Rays longer than this are cut to it [world units].
    static constexpr float kMaxRayDistance = 10000.0f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// World gravity [world units / s^2]; (0, -9.81, 0) by default.
    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    /// Whether colliders on layers `a` and `b` touch (and report triggers). All pairs do by
    /// default. [Limit: layers 0..31; others are logged and ignored.]
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    /// The layers that layer `layer` touches, as a mask.
    std::uint32_t LayerCollisionMask(int layer) const;

    /// How many broad-phase candidates the last fixed step's trigger pass looked at: the work it
    /// did, for profiling and for checks that it grows with the scene, not with its pairs.
    std::size_t LastStepTriggerCandidates() const;

    /// The nearest collider on `layerMask` along the ray, within `maxDistance`. `direction` need
    /// not be of unit length; a zero or non-finite ray hits nothing. A collider that contains the
    /// origin is not reported.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 std::uint32_t layerMask = kAllLayers,
                 TriggerInteraction triggers = TriggerInteraction::Ignore);
    /// Up to `hits.size()` colliders along the ray, one hit each, the nearest first. Returns how many
    /// slots were filled (the rest are left untouched) and whether more colliders lay on the ray.
    QueryCount RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          std::span<RaycastHit> hits, std::uint32_t layerMask = kAllLayers,
                          TriggerInteraction triggers = TriggerInteraction::Ignore);
    /// Up to `results.size()` colliders on `layerMask` that touch the sphere, ordered by creation id
    /// (when more overlap, the ones created first are kept). Returns how many slots were filled and
    /// whether more colliders overlapped.
    QueryCount OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                             std::uint32_t layerMask = kAllLayers,
                             TriggerInteraction triggers = TriggerInteraction::Ignore);

    /// Brings moved transforms into the simulation now. Steps and queries do it themselves.
    void SyncTransforms();

    void OnFixedStep(World& world, float fixedDeltaTime) override;

    /// The module's internals, for the physics components.
    detail::PhysicsScene& Scene() { return *scene_; }

  private:
    std::unique_ptr<detail::PhysicsScene> scene_;
};

}  // namespace engine
