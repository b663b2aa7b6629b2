/*
 * Turns what happens to a resident into one condition_ and matching changes to its walking,
 * animation, sight and ragdoll. Sight arrives part by part in OnFovDetectTarget and leaves as
 * single sightings through onDetectPlayer. Traps arrive through InvokeInteractiveItem, which picks
 * Kill, Stun or Slip by the item's class and id. A slip ends by itself through a timed routine
 * that checks condition_ again on waking, so a harder trap met meanwhile wins. Restart brings the
 * resident back to Standing.
 */
#include "game/enemies/EnemyCharacterController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "extensions/LayerMaskExtensions.hpp"
#include "extensions/ObjectExtensions.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/traps/TrapForceInteractiveItem.hpp"
#include "game/traps/TrapStunInteractiveItem.hpp"

#include <glm/geometric.hpp>

namespace Corvane::Pilfero::Game {

EnemyCharacterMoveController* EnemyCharacterController::GetEnemyMoveController() const {
    return dynamic_cast<EnemyCharacterMoveController*>(_moveController.Get());
}

void EnemyCharacterController::OnCreate() {
    if (auto* fov = _fieldOfView.Get()) {
        fov->onDetectTarget.Resubscribe<&EnemyCharacterController::OnFovDetectTarget>(this);
    }
}

void EnemyCharacterController::Initialize() {
    // Drops every listener, so whoever wants sightings must subscribe after Initialize.
    onDetectPlayer.Clear();
    BaseCharacterController::Initialize();
    if (auto* ragdoll = _ragdollItem.Get()) ragdoll->Initialize();
    if (auto* fov = _fieldOfView.Get()) fov->Initialize();
}

void EnemyCharacterController::Restart(bool full) {
    BaseCharacterController::Restart(full);
    SetFigureLayer(_defaultLayer);
    // Cleared before the sight restarts below: the losses it reports reach OnFovDetectTarget,
    // which gives the cone its calm colour only while the alarm is off.
    isAlarm_ = false;
    condition_ = Condition::Standing;
    // A wait left over from before the restart would otherwise end a new slip too early, since it
    // would find condition_ at Slipped again.
    if (slipRoutine_) StopRoutine(slipRoutine_);
    slipRoutine_ = {};
    if (!full) return;
    if (auto* ragdoll = _ragdollItem.Get()) ragdoll->Restart(true);
    if (auto* fov = _fieldOfView.Get()) fov->Restart(true);  // reports what it saw as lost
}

void EnemyCharacterController::SetActive(bool value) {
    BaseCharacterController::SetActive(value);
    // Off whichever way the resident is switched; the ragdoll is turned on only by Kill.
    if (auto* ragdoll = _ragdollItem.Get()) ragdoll->SetActive(false);
    if (auto* fov = _fieldOfView.Get()) fov->SetActive(value);
}

void EnemyCharacterController::OnFovDetectTarget(engine::Transform* target, bool state) {
    if (target == nullptr) return;
    // The target may be just one part of the burglar, so its owner is looked up through the
    // parents; anything without one is ignored.
    auto* player = target->GetGameObject().GetComponentInParent<PlayerCharacterController>(true);
    if (player == nullptr) return;
    // The cone reports each of the burglar's parts it sees once, in and out; the first part in and
    // the last part out are the sighting.
    if (state) {
        // With two parts, the first in makes the count 1 and raises true, and the second makes it
        // 2 and returns. The first out leaves 1 and returns, the last leaves 0 and raises false.
        if (++seenPlayerParts_ > 1) return;
        seenPlayer_ = player;
        if (auto* fov = _fieldOfView.Get()) fov->SetColor(kSeeingColor);
    } else {
        // A loss with nothing counted is dropped, so the count cannot go below zero.
        if (seenPlayerParts_ == 0 || --seenPlayerParts_ > 0) return;
        seenPlayer_.Reset();
        if (auto* fov = _fieldOfView.Get(); fov != nullptr && !isAlarm_) fov->SetColor(kCalmColor);
    }
    onDetectPlayer.Raise(this, player, state);
}

// Passing false clears the flag and nothing more: pose, emotion and walking stay as the alarm left
// them. During a slip, the flag also keeps GetUpAfterSlip from starting the walk again.
void EnemyCharacterController::SetAlarmState(bool value) {
    isAlarm_ = value;
    if (!value) return;
    if (auto* animator = _animatorController.Get()) {
        animator->SetSittingState(false);
        animator->SetSleepingState(false);
    }
    SetMoving(false);
    if (auto* animator = _animatorController.Get()) {
        animator->SetAlarmState(true);
        animator->SetDefeatState(true);
    }
    SetEmotions(ECharacterEmotion::ALARM);
}

void EnemyCharacterController::SetIdleState(bool value) {
    SetMoving(!value);
}

void EnemyCharacterController::SetMoving(bool value) {
    if (auto* move = _moveController.Get()) move->SetActive(value);
}

// A null item or one of another class matches neither cast and has no effect.
void EnemyCharacterController::InvokeInteractiveItem(BaseInteractiveItem* item) {
    if (auto* force = dynamic_cast<TrapForceInteractiveItem*>(item))
        InvokeInteractiveItem(*force);
    else if (auto* stun = dynamic_cast<TrapStunInteractiveItem*>(item))
        InvokeInteractiveItem(*stun);
}

void EnemyCharacterController::InvokeInteractiveItem(TrapForceInteractiveItem& item) {
    glm::vec3 force(0.0f);
    switch (item.GetItemId()) {
        case EInteractiveItemId::TRAP_KILL_CATAPULT:
            force = item.GetForce();
            break;
        case EInteractiveItemId::TRAP_KILL_BANANA: {
            const engine::Transform* facing =
                _moveController ? _moveController->GetRotationTransform() : nullptr;
            const glm::vec3 forward =
                facing != nullptr ? glm::normalize(facing->Forward()) : glm::vec3(0, 0, 1);
            // The product is per component: facing (1, 0, 0) with a force of (4, 2, 3) gives a
            // throw of (4, 0, 0).
            force = forward * item.GetForce();
            break;
        }
        // Force items with other ids leave the resident alive.
        default:
            return;
    }
    Kill(force, engine::ForceMode::Impulse);
}

void EnemyCharacterController::InvokeInteractiveItem(TrapStunInteractiveItem& item) {
    switch (item.GetItemId()) {
        case EInteractiveItemId::TRAP_STUN_TOILET:
            Stun(item.GetItemTransform(), item.GetForce());
            break;
        case EInteractiveItemId::TRAP_STUN_BANANA:
            Slip(item.GetForce());
            break;
        default:
            break;
    }
}

// Takes effect from any condition. A slip wait still running finds Thrown when it ends and changes
// nothing.
void EnemyCharacterController::Kill(const glm::vec3& force, engine::ForceMode mode) {
    condition_ = Condition::Thrown;
    SetFigureLayer(_deadBodyLayer);
    SetMoving(false);
    // The animator has to stop posing the figure before the ragdoll's bodies can move it.
    if (auto* animator = _animatorController.Get())
        if (auto* machine = animator->GetAnimator()) machine->SetEnabled(false);
    // Switched off without a word: a sighting it had made is not taken back.
    if (auto* fov = _fieldOfView.Get()) fov->SetActive(false);
    if (auto* ragdoll = _ragdollItem.Get()) {
        ragdoll->SetActive(true);
        // Thrown from rest: the bodies' animated motion (which takes a jump of the figure, such as
        // a snap onto the walkable surface, for speed) would otherwise add to the throw.
        ragdoll->Restart(true);
        ragdoll->AddForce(force, mode, false);
    }
}

// Starts no timer, unlike Slip: the resident stays Seated until a Restart or a Kill, and slips are
// refused meanwhile.
void EnemyCharacterController::Stun(engine::Transform& targetTransform, float force) {
    condition_ = Condition::Seated;
    SetMoving(false);
    if (auto* animator = _animatorController.Get()) animator->SetSittingState(true);
    if (auto* move = _moveController.Get()) move->SetPosition(targetTransform);
    // Here the item's force is no push but the factor handed to the field of view.
    if (auto* fov = _fieldOfView.Get()) fov->SetFactor(force);
    // The seat turns to face the way the resident faces.
    if (const engine::Transform* facing = _moveController ? _moveController->GetRotationTransform() : nullptr)
        targetTransform.SetForward(facing->Forward());
}

void EnemyCharacterController::Slip(float force) {
    if (condition_ != Condition::Standing) return;  // already down, seated or thrown
    condition_ = Condition::Slipped;
    SetMoving(false);
    if (auto* animator = _animatorController.Get()) animator->SetSittingState(true);
    if (auto* fov = _fieldOfView.Get()) fov->SetFactor(force);
    slipRoutine_ = StartRoutine(GetUpAfterSlip(_slipStunTime));
}

engine::Routine EnemyCharacterController::GetUpAfterSlip(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Forgotten first, so a later Restart does not stop a routine that has already run out.
    slipRoutine_ = {};
    if (condition_ != Condition::Slipped) co_return;
    condition_ = Condition::Standing;
    // Restored ahead of the alarm check, so sight recovers even when the resident is not to walk
    // again.
    if (auto* fov = _fieldOfView.Get()) fov->SetFactor(1.0f);
    if (isAlarm_) co_return;  // the alarm keeps it where it is
    if (auto* animator = _animatorController.Get()) animator->SetSittingState(false);
    SetMoving(true);
}

// Restart calls this with _defaultLayer, full or not, which undoes the _deadBodyLayer set by Kill.
void EnemyCharacterController::SetFigureLayer(std::uint32_t mask) {
    Extensions::SetLayer(engine::Handle<engine::GameObject>(&GetGameObject()),
                         Extensions::FirstSetLayer(mask), true);
}

}  // namespace Corvane::Pilfero::Game
