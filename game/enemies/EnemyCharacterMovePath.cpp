/*
 * Hands out patrol points one at a time: GetNextMovePoint steps the cursor, wraps the index onto
 * the list and converts the point through the target frame made in OnCreate. Restart puts the
 * cursor before the first point, so the first call lands on point 0. Until the target frame
 * exists, points resolve against the path's own transform and so move with it.
 */
#include "game/enemies/EnemyCharacterMovePath.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

namespace Corvane::Pilfero::Game {

engine::Transform& EnemyCharacterMovePath::PathTransform() const {
    engine::Transform* own = _transform.Get();
    return own != nullptr ? *own : GetTransform();
}

engine::Transform& EnemyCharacterMovePath::GetTargetTransform() const {
    engine::Transform* target = _targetTransform.Get();
    return target != nullptr ? *target : PathTransform();
}

void EnemyCharacterMovePath::OnCreate() {
    engine::Transform& path = PathTransform();
    engine::GameObject& target =
        GetWorld().CreateGameObject(path.GetGameObject().Name() + "_TargetPoint", &path);
    // Made at the path's exact pose, then lifted out of the resident that carries the path.
    engine::Transform* grandparent = path.Parent() != nullptr ? path.Parent()->Parent() : nullptr;
    target.GetTransform().SetParent(grandparent, true);
    _targetTransform = &target.GetTransform();
}

void EnemyCharacterMovePath::Initialize() {
    if (_movePathPoints.empty() && !reportedEmpty_) {
        reportedEmpty_ = true;
        engine::log::Error("EnemyCharacterMovePath", "Initialize",
                           "{}: _movePathPoints is empty; the resident keeps to the path's origin",
                           GetGameObject().Name());
    }
    Restart(false);
}

// Only the cursor is reset. The target frame and the flag for the empty-path error survive, so
// that error is logged once per component.
void EnemyCharacterMovePath::Restart(bool) {
    _currentPathPoint.reset();
    _deltaIndex = 1;
    _currentPathPointIndex = -1;
    pointsTaken_ = 0;
}

glm::vec3 EnemyCharacterMovePath::GetMovePoint(std::int32_t index, bool worldPos) const {
    const auto count = static_cast<std::int32_t>(_movePathPoints.size());
    // An empty path yields its origin rather than no point at all.
    glm::vec3 point(0.0f);
    if (count > 0) {
        // The remainder keeps the sign of index, so count is added and the remainder taken again:
        // with 3 points, -1 gives 2 and 4 gives 1.
        const std::int32_t wrapped = ((index % count) + count) % count;
        point = _movePathPoints[static_cast<std::size_t>(wrapped)];
    }
    return worldPos ? GetTargetTransform().TransformPoint(point) : point;
}

glm::vec3 EnemyCharacterMovePath::GetNextMovePoint(bool worldPos) {
    IncCurrentPointIndex();
    ++pointsTaken_;
    const glm::vec3 point = GetMovePoint(_currentPathPointIndex, worldPos);
    _currentPathPoint = point;
    return point;
}

void EnemyCharacterMovePath::IncCurrentPointIndex() {
    const auto count = static_cast<std::int32_t>(_movePathPoints.size());
    _currentPathPointIndex += _deltaIndex;
    if (_currentPathPointIndex >= 0 && _currentPathPointIndex < count) return;
    switch (_loopType) {
        case kLoopRestart:
            _currentPathPointIndex = _deltaIndex > 0 ? 0 : count - 1;
            break;
        case kLoopBackAndForth:
            // With 3 points, stepping from 2 gives 3, so the step becomes -1 and the index returns
            // to 2; stepping from 0 gives -1, so the step becomes +1 and the index returns to 0.
            _deltaIndex = -_deltaIndex;
            _currentPathPointIndex = _currentPathPointIndex < 0 ? 0 : count - 1;
            break;
        default:
            break;  // incremental: the index runs on past the end; GetMovePoint wraps it
    }
    // With no points, count - 1 is -1 in back and forth mode.
    if (_currentPathPointIndex < 0) _currentPathPointIndex = 0;  // an empty path
}

}  // namespace Corvane::Pilfero::Game
