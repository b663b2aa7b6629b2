#pragma once
/// An agent that walks its object over the world's walkable surface towards a destination.
///
/// The agent moves its object's position each frame (never its rotation: turning is the owner's
/// job, and turning the object does not count as moving it). It joins the crowd of the world's
/// NavigationWorld while enabled and active; a disabled agent leaves the crowd, forgets its path and no
/// longer moves its object.
///
/// Arrival check as callers use it:
///     !agent.PathPending() && agent.RemainingDistance() <= agent.StoppingDistance() &&
///         (!agent.HasPath() || glm::dot(agent.Velocity(), agent.Velocity()) <= FLT_MIN)
/// An agent that reaches its stopping distance (or the arrival tolerance of the world when that
/// is smaller) stops dead: its velocity becomes exactly zero.

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace engine {

class NavigationWorld;

enum class NavPathStatus : std::uint8_t {
    Complete,  ///< the path ends at the destination (or there is no path and nothing failed)
    Partial,   ///< the destination cannot be reached; the path ends at the nearest reachable point
    Invalid,   ///< no path could be found
};

template <>
struct EnumNames<NavPathStatus> {
    static constexpr std::array<std::pair<NavPathStatus, std::string_view>, 3> values{
        {{NavPathStatus::Complete, "Complete"},
         {NavPathStatus::Partial, "Partial"},
         {NavPathStatus::Invalid, "Invalid"}}};
};

class NavMeshAgent final : public Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("_speed", &NavMeshAgent::_speed), Field("_acceleration", &NavMeshAgent::_acceleration),
            Field("_angularSpeed", &NavMeshAgent::_angularSpeed),
            Field("_stoppingDistance", &NavMeshAgent::_stoppingDistance),
            Field("_radius", &NavMeshAgent::_radius), Field("_height", &NavMeshAgent::_height),
            Field("_avoidOthers", &NavMeshAgent::_avoidOthers));
    }

    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    // --- Moving ----------------------------------------------------------------------------------
    /// Asks for a path to the surface point nearest `destination`. False when the agent is not on
    /// a surface or no surface lies near the destination; the current path is then kept. The path
    /// is pending until the next navigation step.
    bool SetDestination(const glm::vec3& destination);
    /// [m] the destination last asked for (as given, not projected).
    const glm::vec3& Destination() const { return destination_; }
    /// Drops the path; the agent stops dead.
    void ResetPath();
    /// Puts the agent (and its object) at the surface point nearest `position`, dropping its path.
    /// False, leaving everything as it was, when no surface lies near.
    bool Warp(const glm::vec3& position);
    /// True once the agent stands on a surface.
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }

    /// Stopped agents keep their path but brake to a halt (and may be pushed by others).
    bool IsStopped() const { return isStopped_; }
    void SetStopped(bool stopped);

    // --- State ---------------------------------------------------------------------------------
    /// [m/s] velocity of the last navigation step; exactly zero once arrived or stopped dead.
    const glm::vec3& Velocity() const { return velocity_; }
    /// Overrides the current velocity (zero stills the agent); steering resumes next step.
    void SetVelocity(const glm::vec3& velocity);
    /// [m] distance left along the path; 0 without a path; +infinity while the path is pending.
    float RemainingDistance() const;
    bool PathPending() const { return pathPending_; }
    /// True while the agent holds a path (also after arriving at its end).
    bool HasPath() const { return hasPath_; }
    NavPathStatus PathStatus() const { return pathStatus_; }

    // --- Parameters ----------------------------------------------------------------------------
    float Speed() const { return _speed; }  ///< [m/s] >= 0, top speed
    void SetSpeed(float speed);
    float Acceleration() const { return _acceleration; }  ///< [m/s^2] >= 0
    void SetAcceleration(float acceleration);
    /// [deg/s] kept for content; the agent never turns its object.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return _stoppingDistance; }  ///< [m] >= 0
    void SetStoppingDistance(float distance);
    float Radius() const { return _radius; }  ///< [m] > 0, for avoiding other agents
    void SetRadius(float radius);
    float Height() const { return _height; }  ///< [m] > 0
    void SetHeight(float height);
    /// Whether the agent steers around other agents (they always push each other apart).
    bool AvoidsOthers() const { return _avoidOthers; }
    void SetAvoidsOthers(bool avoid);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

  private:
    friend class NavigationWorld;

    void ForgetPath();
    void Join();

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.4f;
    float _height = 1.8f;
    bool _avoidOthers = true;

    NavigationWorld* navigation_ = nullptr;  // the world's system while registered
    int crowdIndex_ = -1;                    // slot in the crowd, -1 when not placed
    std::uint64_t writtenVersion_ = 0;       // transform version after our last write
    glm::vec3 writtenPosition_{0.0f};        // the position we last wrote
    bool missingSystemLogged_ = false;
    bool placementLogged_ = false;

    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;  // a destination is being walked to (not yet arrived)
    bool pathPending_ = false;
    bool hasPath_ = false;
    bool isStopped_ = false;
    NavPathStatus pathStatus_ = NavPathStatus::Complete;
    float remainingDistance_ = 0.0f;
    glm::vec3 velocity_{0.0f};
};

}  // namespace engine
