#pragma once
// A character's animation parameters: the locomotion flags follow the body's speed every frame;
// the pose flags (danger, alarm, sitting, sleeping, victory, defeat) are set by the character's
// controller. The state machine itself is content; this only writes its nine bool parameters.

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorParameterId.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <glm/vec3.hpp>

namespace Corvane::Pilfero::Game {

class CharacterAnimatorController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    /// [world units/s] below or at this speed the character counts as standing.
    static constexpr float kMoveThreshold = 0.1f;

    // Parameter ids, computed once from the names.
    static constexpr int anim_bool_move = engine::AnimatorParameterId("move");
    static constexpr int anim_bool_run = engine::AnimatorParameterId("run");
    static constexpr int anim_bool_walk = engine::AnimatorParameterId("walk");
    static constexpr int anim_bool_danger = engine::AnimatorParameterId("danger");
    static constexpr int anim_bool_alarm = engine::AnimatorParameterId("alarm");
    static constexpr int anim_bool_victory = engine::AnimatorParameterId("victory");
    static constexpr int anim_bool_defeat = engine::AnimatorParameterId("defeat");
    static constexpr int anim_bool_sitting = engine::AnimatorParameterId("sitting");
    static constexpr int anim_bool_sleeping = engine::AnimatorParameterId("sleeping");

    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Rigidbody> _rigidbody;  ///< its velocity drives the locomotion flags
    float _runSpeed = 3.0f;                        ///< [world units/s] "run" above this speed
    float _walkSpeed = 1.0f;                       ///< [world units/s] "walk" above this speed

    static constexpr auto Fields() {
        using engine::Field;
        using A = CharacterAnimatorController;
        return std::make_tuple(Field("_animator", &A::_animator), Field("_rigidbody", &A::_rigidbody),
                               Field("_runSpeed", &A::_runSpeed), Field("_walkSpeed", &A::_walkSpeed));
    }

    /// Restart(false).
    void Initialize() override;
    /// All nine parameters false, in the order move, run, walk, danger, alarm, sitting, sleeping,
    /// victory, defeat.
    void Restart(bool full) override;
    /// Enables or disables the animation state machine (a disabled one holds its pose).
    void SetActive(bool value) override;

    void SetDangerState(bool value) { SetBool(anim_bool_danger, value); }
    void SetAlarmState(bool value) { SetBool(anim_bool_alarm, value); }
    void SetSittingState(bool value) { SetBool(anim_bool_sitting, value); }
    void SetSleepingState(bool value) { SetBool(anim_bool_sleeping, value); }
    void SetVictoryState(bool value) { SetBool(anim_bool_victory, value); }
    void SetDefeatState(bool value) { SetBool(anim_bool_defeat, value); }

    engine::Animator* GetAnimator() const { return _animator.Get(); }

  protected:
    void OnUpdate(float deltaTime) override;

    /// Passes the body's velocity on.
    virtual void SetMoveVelocity();
    /// "move" above 0.1 of speed (the full length), "walk" and "run" above their speeds as well;
    /// all three false otherwise. Every comparison is strict.
    virtual void SetMoveVelocity(const glm::vec3& currentMoveVector);

    void SetBool(int id, bool value);
};

}  // namespace Corvane::Pilfero::Game
