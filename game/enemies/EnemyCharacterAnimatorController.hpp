#pragma once
// A resident's animation parameters: its locomotion flags follow its navigation agent's velocity
// (the agent, not the body, moves a resident).

#include "engine/navigation/NavMeshAgent.hpp"
#include "game/characters/CharacterAnimatorController.hpp"

namespace Corvane::Pilfero::Game {

class EnemyCharacterAnimatorController : public CharacterAnimatorController {
  public:
    engine::Handle<engine::NavMeshAgent> _navMeshAgent;

    static constexpr auto Fields() {
        return std::tuple_cat(CharacterAnimatorController::Fields(),
                              std::make_tuple(engine::Field(
                                  "_navMeshAgent", &EnemyCharacterAnimatorController::_navMeshAgent)));
    }

  protected:
    using CharacterAnimatorController::SetMoveVelocity;
    void SetMoveVelocity() override {
        const engine::NavMeshAgent* agent = _navMeshAgent.Get();
        CharacterAnimatorController::SetMoveVelocity(agent != nullptr ? agent->Velocity() : glm::vec3(0.0f));
    }
};

}  // namespace Corvane::Pilfero::Game
