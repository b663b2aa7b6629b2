#pragma once
// A resident's walking: a navigation agent carries it over the walkable surface from one patrol
// point to the next, with no wait at the points; the figure turns towards the agent's velocity.
// A resident without a path stands where it was placed.
//
// Switched off (the alarm, a trap, idling for the tutorial) the agent stops dead; switched on
// again it walks on towards the point it was heading for.

#include "engine/navigation/NavMeshAgent.hpp"
#include "game/characters/CharacterMoveController.hpp"
#include "game/enemies/EnemyCharacterMovePath.hpp"

#include <optional>

namespace Corvane::Pilfero::Game {

class EnemyCharacterMoveController : public CharacterMoveController {
  public:
    engine::Handle<engine::NavMeshAgent> _navMeshAgent;         ///< moves the resident (its position only)
    engine::Handle<EnemyCharacterMovePath> _characterMovePath;  ///< none: the resident stands still

    static constexpr auto Fields() {
        using engine::Field;
        using M = EnemyCharacterMoveController;
        return std::tuple_cat(CharacterMoveController::Fields(),
                              std::make_tuple(Field("_navMeshAgent", &M::_navMeshAgent),
                                              Field("_characterMovePath", &M::_characterMovePath)));
    }

    /// Restart(false), then the path's cursor back before its first point.
    void Initialize() override;
    /// Alarm off, still; no destination held; the resident back on the path's first point (and,
    /// with `full`, the path's cursor reset).
    void Restart(bool full) override;
    /// Walking on or off, the agent with it.
    void SetActive(bool value) override;

    /// The patrol point last given to the agent, if any.
    const std::optional<glm::vec3>& CurrentPathPoint() const { return _currentPathPoint; }
    EnemyCharacterMovePath* GetMovePath() const { return _characterMovePath.Get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

    /// The agent moves the resident; nothing to do here.
    void MoveByVector(const glm::vec3& vector) override { (void)vector; }
    using CharacterMoveController::RotateByVector;
    /// Turns the figure towards the agent's velocity.
    void RotateByVector() override;

    /// On arrival (or with no destination held) the next patrol point becomes the destination.
    virtual void CheckNextMovePoint();
    /// True when no destination is held, otherwise whether the agent has come to it.
    virtual bool CheckNextMovePoint(const glm::vec3& position);

  private:
    bool CheckNavMeshComeDestination(const engine::NavMeshAgent& agent) const;

    std::optional<glm::vec3> _currentPathPoint;
};

}  // namespace Corvane::Pilfero::Game
