/*
 * Keeps one agent's parameters and path state, and hands all surface and crowd work to the world's
 * NavigationWorld. Joining is lazy: enabling tries first, then each update and each destination or
 * warp request tries again while navigation_ is null. Setters store the value first and then have
 * the world apply it, so values set before joining are kept in the fields.
 */
#include "engine/navigation/NavMeshAgent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SystemJoin.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/navigation/NavigationWorld.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr const char* kClass = "NavMeshAgent";

/// The value if it is finite and at least `low`; otherwise logs and answers `low`.
float AtLeast(const char* method, const char* field, float value, float low) {
    // The finite test also rejects infinity: SetSpeed(infinity) stores 0, not an unlimited speed,
    // and SetRadius(-1) stores 0.01.
    if (std::isfinite(value) && value >= low) return value;
    log::Warning(kClass, method, "{} = {} is below {} or not a number; using {}", field, value, low, low);
    return low;
}

}  // namespace

// NavigationWorld lists its agents as raw pointers, so the entry must go before this object does.
NavMeshAgent::~NavMeshAgent() {
    if (navigation_ != nullptr) navigation_->Unregister(*this);
}

void NavMeshAgent::OnEnable() {
    Join();
}

void NavMeshAgent::OnDisable() {
    if (navigation_ != nullptr) navigation_->Unregister(*this);
    ForgetPath();
}

void NavMeshAgent::OnUpdate(float deltaTime) {
    (void)deltaTime;
    if (navigation_ == nullptr) Join();  // the world's navigation may have been added after us
}

void NavMeshAgent::Join() {
    // Several callers may get here in one frame; this check keeps the agent from registering
    // twice.
    if (navigation_ != nullptr) return;
    auto* navigation = JoinSystem<NavigationWorld>(*this, kClass, missingSystemLogged_);
    if (navigation == nullptr) return;
    navigation->Register(*this);
}

// Resets the path state only. destination_ and isStopped_ survive, so Destination() still answers
// the last request and a stopped agent stays stopped.
void NavMeshAgent::ForgetPath() {
    hasDestination_ = false;
    pathPending_ = false;
    hasPath_ = false;
    pathStatus_ = NavPathStatus::Complete;
    remainingDistance_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    if (navigation_ == nullptr && IsActiveAndEnabled()) Join();
    if (navigation_ == nullptr) return false;
    // An agent not yet on the surface is placed from its object's position first; it stays placed
    // even if the request below then fails.
    if (!IsOnNavMesh() && !navigation_->Place(*this, GetTransform().Position())) return false;
    const glm::vec3 previous = destination_;
    // RequestDestination takes only the agent, so the new target must be stored before the call
    // and put back on failure, to match the path that is kept.
    destination_ = destination;
    if (!navigation_->RequestDestination(*this)) {
        destination_ = previous;
        return false;
    }
    return true;
}

void NavMeshAgent::ResetPath() {
    if (navigation_ != nullptr) navigation_->StopDead(*this);
    ForgetPath();
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (navigation_ == nullptr && IsActiveAndEnabled()) Join();
    // Placing comes before forgetting, so a failed warp leaves the path state untouched.
    if (navigation_ == nullptr || !navigation_->Place(*this, position)) return false;
    ForgetPath();
    return true;
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (isStopped_ == stopped) return;
    isStopped_ = stopped;
    if (navigation_ != nullptr) navigation_->ApplyParameters(*this);
}

void NavMeshAgent::SetVelocity(const glm::vec3& velocity) {
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) {
        log::Warning(kClass, "SetVelocity", "'{}': velocity is not finite; ignored", GetGameObject().Name());
        return;
    }
    if (navigation_ != nullptr)
        navigation_->SetAgentVelocity(*this, velocity);
    else
        velocity_ = velocity;
}

float NavMeshAgent::RemainingDistance() const {
    // Infinity keeps an arrival check from passing early: with a stored distance of 0 and a
    // stopping distance of 0, a pending path would otherwise look finished.
    return pathPending_ ? std::numeric_limits<float>::infinity() : remainingDistance_;
}

void NavMeshAgent::SetSpeed(float speed) {
    _speed = AtLeast("SetSpeed", "speed", speed, 0.0f);
    if (navigation_ != nullptr) navigation_->ApplyParameters(*this);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = AtLeast("SetAcceleration", "acceleration", acceleration, 0.0f);
    if (navigation_ != nullptr) navigation_->ApplyParameters(*this);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    // Only stored, with no ApplyParameters call, unlike the speed and size setters.
    _stoppingDistance = AtLeast("SetStoppingDistance", "stoppingDistance", distance, 0.0f);
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = AtLeast("SetRadius", "radius", radius, 0.01f);
    if (navigation_ != nullptr) navigation_->ApplyParameters(*this);
}

void NavMeshAgent::SetHeight(float height) {
    _height = AtLeast("SetHeight", "height", height, 0.01f);
    if (navigation_ != nullptr) navigation_->ApplyParameters(*this);
}

void NavMeshAgent::SetAvoidsOthers(bool avoid) {
    _avoidOthers = avoid;
    if (navigation_ != nullptr) navigation_->ApplyParameters(*this);
}

}  // namespace engine
