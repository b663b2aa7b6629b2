/*
 * Ties a component to its game object and world. World and transform lookups pass through
 * gameObject_, so they need an attached component. Enabling and routines are handed on to the
 * world, while trigger notices are filtered here before they reach the hooks.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

Component::~Component() = default;

// Reached only when a component does not override the hook: the world drops it from the list.
void Component::OnFixedUpdate(float) {
    // The bit numbers equal the World::FrameList values: 0 fixed, 1 update, 2 late.
    unusedHooks_ |= 1u << 0;
}
void Component::OnUpdate(float) {
    unusedHooks_ |= 1u << 1;
}
void Component::OnLateUpdate(float) {
    unusedHooks_ |= 1u << 2;
}

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

World& Component::GetWorld() const {
    return gameObject_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World& world = GetWorld();
    // Before creation only the flag is kept.
    if (!created_ || IsDestroyRequested()) return;
    world.SetLive(*this, enabled_ && gameObject_->ActiveInHierarchy());
}

bool Component::IsActiveAndEnabled() const {
    return live_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().StartRoutine(*this, std::move(routine));
}

bool Component::StopRoutine(const RoutineHandle& handle) {
    // The empty check comes first because the owner test reads the handle's state.
    if (!handle || handle.State()->owner != this) return false;
    return GetWorld().StopRoutine(handle);
}

void Component::StopAllRoutines() {
    GetWorld().StopRoutines(*this);
}

void Component::NotifyTriggerEnter(Collider& other) {
    // enabled_ is not consulted, so a disabled component on an active object still gets trigger
    // calls.
    if (created_ && gameObject_->ActiveInHierarchy()) OnTriggerEnter(other);
}

void Component::NotifyTriggerExit(Collider& other) {
    if (created_ && gameObject_->ActiveInHierarchy()) OnTriggerExit(other);
}

}  // namespace engine
