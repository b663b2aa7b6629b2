#pragma once
// A resident's patrol path: points in a frame that stays where the resident was placed, and a
// cursor that walks through them in one of three loop modes:
//
//     0  restart          0, 1, 2, 0, 1, 2, ...
//     1  back and forth   0, 1, 2, 2, 1, 0, 0, 1, ... (each end is targeted twice: the resident,
//                         already there, turns back at once)
//     2  incremental      0, 1, 2, 0, 1, 2, ... (the index keeps counting; points wrap around)
//
// Any other mode acts as 2. When the path is created it makes a target frame ("<name>_TargetPoint")
// at its own pose and lifts it out to its grandparent, so the points do not move when the resident
// carrying the path does. On the resident's own object (before its navigation agent, which may
// snap the resident onto the walkable surface as soon as it starts) the points are relative to
// where the resident was placed.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Pilfero::Game {

class EnemyCharacterMovePath : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    static constexpr std::int32_t kLoopRestart = 0;
    static constexpr std::int32_t kLoopBackAndForth = 1;
    static constexpr std::int32_t kLoopIncremental = 2;

    engine::Handle<engine::Transform> _transform;  ///< the path's own transform; this object's when unset
    std::vector<glm::vec3> _movePathPoints;        ///< [>= 1 point] in the target frame's local space
    std::int32_t _loopType = kLoopIncremental;

    static constexpr auto Fields() {
        using engine::Field;
        using P = EnemyCharacterMovePath;
        return std::make_tuple(Field("_transform", &P::_transform),
                               Field("_movePathPoints", &P::_movePathPoints),
                               Field("_loopType", &P::_loopType));
    }

    /// Cursor reset: no current point, step +1, index -1 (so the next point is point 0).
    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool) override {}

    /// The point at `index` modulo the number of points, in world space when `worldPos`.
    virtual glm::vec3 GetMovePoint(std::int32_t index, bool worldPos) const;
    /// Advances the cursor and returns the point it lands on (and keeps it as the current one).
    virtual glm::vec3 GetNextMovePoint(bool worldPos);

    /// The frame of the points: the target frame once made, else the path's own transform.
    engine::Transform& GetTargetTransform() const;
    std::span<const glm::vec3> GetPoints() const { return _movePathPoints; }
    void SetPoints(std::span<const glm::vec3> points) {
        _movePathPoints.assign(points.begin(), points.end());
    }

    std::int32_t CurrentPointIndex() const { return _currentPathPointIndex; }
    /// How many points the cursor has handed out since its last reset.
    std::int32_t PointsTaken() const { return pointsTaken_; }
    const std::optional<glm::vec3>& CurrentPoint() const { return _currentPathPoint; }

  protected:
    void OnCreate() override;

  private:
    void IncCurrentPointIndex();
    engine::Transform& PathTransform() const;

    std::int32_t _deltaIndex = 1;
    std::int32_t _currentPathPointIndex = -1;
    std::optional<glm::vec3> _currentPathPoint;
    engine::Handle<engine::Transform> _targetTransform;
    std::int32_t pointsTaken_ = 0;
    bool reportedEmpty_ = false;
};

}  // namespace Corvane::Pilfero::Game
