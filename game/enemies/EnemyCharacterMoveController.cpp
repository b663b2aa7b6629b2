/*
 * Walks a resident along its path with a navigation agent. Every frame the figure turns to the
 * agent's velocity and arrival is checked; on arrival the path supplies the next point, which is
 * kept in _currentPathPoint and sent to the agent. That stored point outlives a disable, so
 * walking can resume.
 */
#include "game/enemies/EnemyCharacterMoveController.hpp"

#include <glm/geometric.hpp>

#include <cfloat>

namespace Corvane::Pilfero::Game {

void EnemyCharacterMoveController::Initialize() {
    Restart(false);
    if (auto* path = _characterMovePath.Get()) path->Restart(false);
}

void EnemyCharacterMoveController::Restart(bool full) {
    CharacterMoveController::Restart(false);
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetVelocity(glm::vec3(0.0f));
        agent->ResetPath();
    }
    // With no current point, the next check asks the path for one at once.
    _currentPathPoint.reset();
    EnemyCharacterMovePath* path = _characterMovePath.Get();
    // Without a path the resident stays where it stands.
    if (path == nullptr) return;
    // The agent notices the move and stands on the surface there at its next step.
    if (auto* transform = _transform.Get()) transform->SetPosition(path->GetMovePoint(0, true));
    if (full) path->Restart(true);
}

void EnemyCharacterMoveController::SetActive(bool value) {
    SetEnabled(value);
}

void EnemyCharacterMoveController::OnEnable() {
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetEnabled(true);
        // Sending the kept point again resumes the interrupted leg instead of skipping to the next
        // one.
        if (_currentPathPoint) agent->SetDestination(*_currentPathPoint);
    }
    CheckNextMovePoint();
}

void EnemyCharacterMoveController::OnDisable() {
    // A disabled agent leaves the crowd and stops dead; the destination is kept here.
    if (auto* agent = _navMeshAgent.Get()) agent->SetEnabled(false);
}

void EnemyCharacterMoveController::OnStart() {
    CheckNextMovePoint();
}

void EnemyCharacterMoveController::OnUpdate(float) {
    RotateByVector();
    CheckNextMovePoint();
}

void EnemyCharacterMoveController::RotateByVector() {
    const engine::NavMeshAgent* agent = _navMeshAgent.Get();
    if (agent == nullptr) return;
    const glm::vec3 velocity = agent->Velocity();
    // The vertical part is dropped so that slopes and stairs do not tilt the figure.
    CharacterMoveController::RotateByVector(glm::vec3(velocity.x, 0.0f, velocity.z));
}

void EnemyCharacterMoveController::CheckNextMovePoint() {
    EnemyCharacterMovePath* path = _characterMovePath.Get();
    if (path == nullptr) return;
    const engine::Transform* transform = _transform.Get();
    if (!CheckNextMovePoint(transform != nullptr ? transform->Position() : glm::vec3(0.0f))) return;
    const glm::vec3 target = path->GetNextMovePoint(true);
    _currentPathPoint = target;
    if (auto* agent = _navMeshAgent.Get()) agent->SetDestination(target);
}

bool EnemyCharacterMoveController::CheckNextMovePoint(const glm::vec3&) {
    if (!_currentPathPoint) return true;
    const engine::NavMeshAgent* agent = _navMeshAgent.Get();
    // Without an agent each check counts as an arrival, so the path advances every time.
    return agent == nullptr || CheckNavMeshComeDestination(*agent);
}

bool EnemyCharacterMoveController::CheckNavMeshComeDestination(const engine::NavMeshAgent& agent) const {
    if (agent.PathPending()) return false;
    if (agent.RemainingDistance() > agent.StoppingDistance()) return false;
    if (!agent.HasPath()) return true;
    return glm::dot(agent.Velocity(), agent.Velocity()) <= FLT_MIN;
}

}  // namespace Corvane::Pilfero::Game
