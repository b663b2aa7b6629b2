/*
 * Ties the player's character to the running level through a chain of events: a new level leads to
 * its stage, and the stage to its start, restart, end, alarm and tutorial events. The handlers
 * turn those into calls on the move controller, the animator, the emotions and the danger zone.
 * Each of these parts is looked up and checked for null on use, so a character lacking one skips
 * only that part of the reaction. A stage start or restart resets the character fully, places it
 * and then activates it.
 */
#include "game/player/PlayerCharacterController.hpp"

#include "engine/core/GameObject.hpp"
#include "game/items/WorthMoneyInteractiveItem.hpp"
#include "project/game/LevelItem.hpp"
#include "project/game/LevelStageItem.hpp"
#include "project/game/LevelsController.hpp"
#include "project/game/tutorial/LevelTutorTrapItem.hpp"

#include <glm/geometric.hpp>

namespace Corvane::Pilfero::Game {

void PlayerCharacterController::OnCreate() {
    if (auto* zone = _dangerDetectInteractiveZone.Get()) {
        zone->onDetectComponents.Resubscribe<&PlayerCharacterController::OnDetectEnemies>(this);
    }
}

void PlayerCharacterController::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelItemSet.Resubscribe<&PlayerCharacterController::OnLevelItemSet>(this);
}

// The stage event is hooked up before the character is initialised. A null level skips the hook,
// but the character is still initialised.
void PlayerCharacterController::OnLevelItemSet(int, Project::Game::LevelItem* levelItem) {
    if (levelItem != nullptr) {
        levelItem->onLevelStageSet.Resubscribe<&PlayerCharacterController::OnLevelStageSet>(this);
    }
    Initialize();
}

void PlayerCharacterController::Initialize() {
    if (auto* zone = _dangerDetectInteractiveZone.Get()) zone->Initialize();
    BaseCharacterController::Initialize();
}

void PlayerCharacterController::OnLevelStageSet(Project::Game::LevelStageItem* stage) {
    if (stage == nullptr) return;
    using P = PlayerCharacterController;
    // Start and restart share one handler, so the first run of a stage goes through the same full
    // reset and placement as a retry.
    stage->onStart.Resubscribe<&P::OnStageRestart>(this);
    stage->onRestart.Resubscribe<&P::OnStageRestart>(this);
    stage->onComplete.Resubscribe<&P::OnStageComplete>(this);
    stage->onFailed.Resubscribe<&P::OnStageFailed>(this);
    stage->onAlarm.Resubscribe<&P::OnStageAlarm>(this);
    if (stage->GetTutorialController() != nullptr) OnStageTutorialSet(*stage);
}

void PlayerCharacterController::OnStageTutorialSet(Project::Game::LevelStageItem& stage) {
    auto* tutorial = stage.GetTutorialController();
    if (tutorial == nullptr) return;
    using P = PlayerCharacterController;
    tutorial->onItemActive.Resubscribe<&P::OnTutorItemActive>(this);
    tutorial->onItemComplete.Resubscribe<&P::OnTutorItemComplete>(this);
}

void PlayerCharacterController::OnTutorItemActive(BaseLevelTutorItem* tutorItem) {
    if (tutorItem == nullptr || tutorItem->GetItemType() != Project::Game::ELevelTutorItemType::TRAP_ITEM)
        return;
    // The item type alone does not give access to onWaitAction; the cast does, and an item that
    // reports the trap type but is of another class is left alone.
    if (auto* trapItem = dynamic_cast<Project::Game::LevelTutorTrapItem*>(tutorItem)) {
        trapItem->onWaitAction.Resubscribe<&PlayerCharacterController::LevelTutorTraItemStartWaiting>(this);
    }
}

// Movement comes back when a trap step completes; completing other kinds of step leaves it as it
// is.
void PlayerCharacterController::OnTutorItemComplete(BaseLevelTutorItem* tutorItem) {
    if (tutorItem != nullptr && tutorItem->GetItemType() == Project::Game::ELevelTutorItemType::TRAP_ITEM)
        SetMoveEnabled(true);
}

// The reset comes before the placement and activation comes last, so the character is already at
// the start point when its danger zone switches on. Without a stage or a start point it is reset
// and activated where it stands.
void PlayerCharacterController::OnStageRestart(Project::Game::LevelStageItem* stage) {
    Restart(true);
    if (stage != nullptr) {
        const auto* enterExit = stage->GetEnterExitController();
        const engine::Transform* start = enterExit != nullptr ? enterExit->GetStartPoint() : nullptr;
        engine::Transform& self = _transform ? *_transform : GetTransform();
        if (start != nullptr) {
            self.SetPosition(start->Position());
            // Face into the house: from the start point towards the stage's middle.
            glm::vec3 inwards = stage->GetTransform().Position() - start->Position();
            // Dropping the height keeps the figure upright. With the start at (0, 0, -5) and the
            // stage at (0, 1, 0), the direction (0, 1, 5) becomes (0, 0, 5).
            inwards.y = 0.0f;
            // The dot product is the squared length, so 1e-6 means a distance of 0.001 units.
            // Closer than that there is no usable direction, and the current facing is kept.
            if (auto* move = GetMoveController(); move != nullptr &&
                                                  move->GetRotationTransform() != nullptr &&
                                                  glm::dot(inwards, inwards) > 1e-6f)
                move->GetRotationTransform()->SetForward(inwards);
        }
    }
    SetActive(true);
}

void PlayerCharacterController::Restart(bool full) {
    BaseCharacterController::Restart(full);
    isAlarm_ = false;
    if (auto* field = _trapField.Get()) {
        const float reach = _playerConfig ? _playerConfig->GetTrapPlaceRadius() : 0.0f;
        // The radius is doubled because the particle's size spans the whole circle: a reach of 1.5
        // gives a size of 3. Without a config the size is 0.
        field->SetStartSize(reach * 2.0f);
        field->Stop(true);
    }
    if (full)
        if (auto* zone = _dangerDetectInteractiveZone.Get()) zone->Restart(true);
}

void PlayerCharacterController::SetActive(bool value) {
    BaseCharacterController::SetActive(value);
    if (auto* zone = _dangerDetectInteractiveZone.Get()) zone->SetActive(value);
}

bool PlayerCharacterController::SetInteractiveItemDoing(BaseInteractiveItem* item, bool state) {
    return BaseCharacterController::SetInteractiveItemDoing(item, state);
}

void PlayerCharacterController::InvokeInteractiveItem(BaseInteractiveItem* item) {
    // The cast pointer's static type selects the money overload, so this does not call itself.
    // Null and other kinds of item fail the cast and are ignored.
    if (auto* money = dynamic_cast<WorthMoneyInteractiveItem*>(item)) InvokeInteractiveItem(money);
}

void PlayerCharacterController::InvokeInteractiveItem(WorthMoneyInteractiveItem*) {}

void PlayerCharacterController::OnStageComplete(Project::Game::LevelStageItem*) {
    SetMoveEnabled(false);
    if (auto* animator = GetAnimatorController()) animator->SetVictoryState(true);
}

void PlayerCharacterController::OnStageFailed(Project::Game::LevelStageItem*, EGameFailedReason) {
    SetMoveEnabled(false);
    if (auto* animator = GetAnimatorController()) animator->SetDefeatState(true);
}

void PlayerCharacterController::OnStageAlarm(Project::Game::LevelStageItem*, bool value) {
    SetAsAlarmState(value);
}

void PlayerCharacterController::SetAsAlarmState(bool value) {
    isAlarm_ = value;
    if (auto* move = GetMoveController()) move->SetAlarmState(value);
    if (auto* animator = GetAnimatorController()) animator->SetAlarmState(value);
    // The emotion is shown only when the alarm is raised; its end reaches just the move controller
    // and the animator.
    if (value) SetEmotions(ECharacterEmotion::ALARM);
}

// The animator follows the zone both ways, while the emotion is set only on detection.
void PlayerCharacterController::OnDetectEnemies(bool value) {
    if (value) SetEmotions(ECharacterEmotion::DANGER);
    if (auto* animator = GetAnimatorController()) animator->SetDangerState(value);
}

void PlayerCharacterController::SetTrapSetter(bool value) {
    auto* field = _trapField.Get();
    if (field == nullptr) return;
    if (value)
        field->Play(true);
    else
        field->Stop(true);
}

void PlayerCharacterController::SetMoveEnabled(bool value) {
    if (auto* move = GetMoveController()) move->SetActive(value);
}

engine::Transform* PlayerCharacterController::GetMoveTransform() const {
    const auto* move = GetMoveController();
    return move != nullptr ? move->GetTransform() : nullptr;
}

}  // namespace Corvane::Pilfero::Game
