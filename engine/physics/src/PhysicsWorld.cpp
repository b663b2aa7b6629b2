/*
 * Puts the public physics interface in front of one PhysicsScene, which holds the simulation and
 * does the work. Setters check their input first: a rejected value is logged and the scene keeps
 * its old setting. Queries bundle the layer mask and the trigger choice into a QueryFilter and
 * pass it on with the caller's buffers, and OnFixedStep advances the scene.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "PhysicsScene.hpp"

#include "engine/log/Log.hpp"

namespace engine {

namespace {

bool CheckLayer(int layer, const char* method) {
    if (detail::LayerMatrix::IsValid(layer)) return true;
    log::Error("PhysicsWorld", method, "layer {} is outside 0..31", layer);
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<detail::PhysicsScene>()) {}

// Defaulted here, where PhysicsScene.hpp is included, because deleting the scene needs its
// complete type.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const {
    return scene_->Gravity();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    // Tested before the scene sees the value, so one NaN or infinite component rejects the whole
    // vector.
    if (!detail::IsFinite(gravity)) {
        log::Error("PhysicsWorld", "SetGravity", "gravity ({}, {}, {}) is not finite; kept", gravity.x,
                   gravity.y, gravity.z);
        return;
    }
    scene_->SetGravity(gravity);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    // Both layers must pass before the matrix is touched. The test stops at the first bad one: (3,
    // 32) logs 32, while (40, 32) logs only 40.
    if (!CheckLayer(a, "SetLayerCollision") || !CheckLayer(b, "SetLayerCollision")) return;
    scene_->Layers().Set(a, b, collide);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return scene_->Layers().Collide(a, b);
}

std::size_t PhysicsWorld::LastStepTriggerCandidates() const {
    return scene_->LastTriggerCandidates();
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return scene_->Layers().Mask(layer);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, std::uint32_t layerMask, TriggerInteraction triggers) {
    return scene_->Raycast(origin, direction, maxDistance, hit, detail::QueryFilter{layerMask, triggers});
}

QueryCount PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    std::span<RaycastHit> hits, std::uint32_t layerMask,
                                    TriggerInteraction triggers) {
    return scene_->RaycastAll(origin, direction, maxDistance, hits, detail::QueryFilter{layerMask, triggers});
}

QueryCount PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                                       std::uint32_t layerMask, TriggerInteraction triggers) {
    return scene_->OverlapSphere(center, radius, results, detail::QueryFilter{layerMask, triggers});
}

void PhysicsWorld::SyncTransforms() {
    scene_->Sync();
}

void PhysicsWorld::OnFixedStep(World& world, float fixedDeltaTime) {
    (void)world;
    scene_->Step(fixedDeltaTime);
}

}  // namespace engine
