#pragma once
// A resident of a house. It walks its patrol path, looks ahead through its cone of vision, turns
// the cone red while it sees the burglar and reports every sighting and every loss of sight (the
// stage turns an unbroken sighting into the alarm and then calls SetAlarmState). Traps act on it:
//
//     TRAP_STUN_TOILET    seated on the trap until the stage restarts, sight shortened by the
//                         trap's force (it still sees the burglar, nearer)
//     TRAP_STUN_BANANA    slips and sits where it stands for `_slipStunTime` seconds, sight
//                         shortened by the trap's force, then gets up and walks on
//     TRAP_KILL_BANANA    thrown as a ragdoll along its own facing (the trap's force scaled by it)
//     TRAP_KILL_CATAPULT  thrown as a ragdoll by the trap's force in world space
//
// A thrown resident is blind and lies on the dead-body layer; it reports no loss of sight, so a
// sighting it had made still counts for the stage. Several colliders of the burglar in its cone
// are one sighting: it reports the first one seen and the last one lost.

#include "engine/core/Event.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/ForceMode.hpp"
#include "game/characters/BaseCharacterController.hpp"
#include "game/enemies/EnemyCharacterAnimatorController.hpp"
#include "game/enemies/EnemyCharacterMoveController.hpp"
#include "project/game/GameLayers.hpp"
#include "project/game/ragdoll/RagdollBodyController.hpp"
#include "tools/field_of_view/FieldOfView.hpp"

#include <cstdint>

namespace Corvane::Pilfero::Game {

class PlayerCharacterController;
class TrapForceInteractiveItem;
class TrapStunInteractiveItem;

class EnemyCharacterController : public BaseCharacterController {
  public:
    /// The cone's colours while it sees the burglar (or after the alarm) and otherwise.
    static constexpr engine::Color kSeeingColor{1.0f, 0.2f, 0.15f, 1.0f};
    static constexpr engine::Color kCalmColor{1.0f, 1.0f, 1.0f, 1.0f};

    /// This resident started (true) or stopped (false) seeing the burglar.
    engine::Event<EnemyCharacterController*, PlayerCharacterController*, bool> onDetectPlayer;

    engine::Handle<Project::Game::RagdollBodyController> _ragdollItem;
    engine::Handle<Tools::FieldOfView> _fieldOfView;
    /// The layer of a living resident (its first set bit), put on the whole figure at every restart.
    std::uint32_t _defaultLayer = Project::GameLayers::Bit(Project::GameLayers::Enemy);
    /// The layer of a thrown resident (its first set bit).
    std::uint32_t _deadBodyLayer = Project::GameLayers::Bit(Project::GameLayers::DeadBody);
    /// [s, >= 0] how long a resident who slipped on a banana stays down.
    float _slipStunTime = 3.0f;

    static constexpr auto Fields() {
        using engine::Field;
        using E = EnemyCharacterController;
        return std::tuple_cat(
            BaseCharacterController::Fields(),
            std::make_tuple(Field("_ragdollItem", &E::_ragdollItem), Field("_fieldOfView", &E::_fieldOfView),
                            Field("_defaultLayer", &E::_defaultLayer),
                            Field("_deadBodyLayer", &E::_deadBodyLayer),
                            Field("_slipStunTime", &E::_slipStunTime)));
    }

    ECharacterType CharacterType() const override { return ECharacterType::ENEMY; }

    /// Drops onDetectPlayer's subscribers; the character's Initialize; the ragdoll's and the cone's.
    void Initialize() override;
    /// The character's Restart; the whole figure back on the living layer; no alarm, no stun; with
    /// `full` the ragdoll and the cone restart too (the cone reports what it saw as lost).
    void Restart(bool full) override;
    /// The character's SetActive; the ragdoll always off (a figure that comes back stands); the cone
    /// follows `value`.
    void SetActive(bool value) override;
    /// A trap's effect lands: force and stun traps go to their overloads, anything else is ignored.
    void InvokeInteractiveItem(BaseInteractiveItem* item) override;
    virtual void InvokeInteractiveItem(TrapForceInteractiveItem& item);
    virtual void InvokeInteractiveItem(TrapStunInteractiveItem& item);

    /// With `value` true: stops, clears a seated or sleeping pose, plays "alarm" and "defeat" and
    /// shows ALARM; its cone stays red from then on. False only clears the flag.
    void SetAlarmState(bool value);
    /// Stops in place (true) or walks on towards the point it was heading for (false).
    void SetIdleState(bool value);

    bool IsAlarm() const { return isAlarm_; }
    /// Thrown by a force trap and not restarted since.
    bool IsKilled() const { return condition_ == Condition::Thrown; }
    /// Seated by a toilet or down after slipping.
    bool IsStunned() const { return condition_ == Condition::Seated || condition_ == Condition::Slipped; }
    /// Whether it sees the burglar now (as last reported).
    bool IsSeeingPlayer() const { return seenPlayerParts_ > 0; }
    Tools::FieldOfView* GetFieldOfView() const { return _fieldOfView.Get(); }
    EnemyCharacterMoveController* GetEnemyMoveController() const;
    CharacterAnimatorController* GetEnemyAnimatorController() const { return _animatorController.Get(); }

  protected:
    void OnCreate() override;
    /// A target came into or dropped out of the cone.
    virtual void OnFovDetectTarget(engine::Transform* target, bool state);

  private:
    enum class Condition { Standing, Slipped, Seated, Thrown };

    void Kill(const glm::vec3& force, engine::ForceMode mode);
    void Stun(engine::Transform& targetTransform, float force);
    void Slip(float force);
    engine::Routine GetUpAfterSlip(float seconds);
    void SetMoving(bool value);
    void SetFigureLayer(std::uint32_t mask);

    bool isAlarm_ = false;
    Condition condition_ = Condition::Standing;
    int seenPlayerParts_ = 0;  // burglar transforms in the cone, as the cone reported them
    engine::Handle<PlayerCharacterController> seenPlayer_;
    engine::RoutineHandle slipRoutine_;
};

}  // namespace Corvane::Pilfero::Game
