/*
 * Passes a collider's life cycle and edits on to the physics scene through state_, the record the
 * scene sets in AddCollider and clears in RemoveCollider. While state_ is null the setters just
 * store their value. Disabling parks the record unless destruction was requested, so enabling
 * again goes through the same AddCollider call and finds it.
 */
#include "engine/physics/Collider.hpp"

#include "PhysicsScene.hpp"
#include "SceneLookup.hpp"

#include "engine/physics/Rigidbody.hpp"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> gNextColliderId{1};
}

Collider::Collider() : id_(gNextColliderId.fetch_add(1, std::memory_order_relaxed)) {}

Collider::~Collider() {
    // OnDisable has normally taken it out already; a collider torn down without it reports nothing.
    if (state_ != nullptr) state_->scene.RemoveCollider(*this, false);
}

void Collider::SetTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    if (state_ != nullptr) state_->scene.UpdateColliderTrigger(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return state_ != nullptr && state_->body != nullptr ? &state_->body->rigidbody : nullptr;
}

void Collider::OnEnable() {
    if (detail::PhysicsScene* scene = detail::FindScene(*this, "Collider", reportedMissingWorld_))
        scene->AddCollider(*this);
}

// A parked collider still has its record, so a non-null state_ alone does not mean it is being
// simulated.
bool Collider::IsInPhysicsWorld() const {
    return state_ != nullptr && !state_->parked;
}

void Collider::OnDisable() {
    if (state_ == nullptr) return;
    if (IsDestroyRequested())
        state_->scene.RemoveCollider(*this);
    else
        state_->scene.ParkCollider(*this);  // kept for switching on again
}

void Collider::ShapeChanged() {
    if (state_ != nullptr) state_->scene.RebuildCollider(*this);
}

}  // namespace engine
