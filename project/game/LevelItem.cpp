/*
 * Runs the stages of one level and turns their outcomes into the level's own. LoadNextStageItem
 * deactivates the current stage, selects the first incomplete one, announces it and activates it;
 * a stage's completion or failure comes back through handlers attached in Initialize. No progress
 * index is kept: the position follows from the stages' completion flags and their order in the
 * list. Initialize has to run before others subscribe to the outcome events, because it clears
 * them.
 */
#include "project/game/LevelItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "game/SaturatingMoney.hpp"

#include <algorithm>

namespace Corvane::Project::Game {

// onLevelStageSet and onInitialize are not cleared, so their subscribers survive a repeated call
// and hear the raise at the end.
void LevelItem::Initialize() {
    onActive.Clear();
    onStart.Clear();
    onStop.Clear();
    onRestart.Clear();
    onComplete.Clear();
    onFailed.Clear();
    for (auto& handle : _stages) {
        LevelStageItem* stage = handle.Get();
        if (stage == nullptr) continue;
        // Has to precede the two subscriptions, since the stage clears its outcome events while
        // initializing.
        stage->Initialize();
        stage->onComplete.Resubscribe<&LevelItem::OnLevelStageComplete>(this);
        stage->onFailed.Resubscribe<&LevelItem::OnLevelStageFailed>(this);
    }
    isActive_ = isComplete_ = false;
    failedReason_ = EGameFailedReason::NONE;
    onInitialize.Raise(this);
}

// Without `full` only the level's own flags are reset and finished stages stay finished. With it
// every stage becomes incomplete again, so the next one selected is the first in the list.
void LevelItem::Restart(bool full) {
    isActive_ = isComplete_ = false;
    failedReason_ = EGameFailedReason::NONE;
    if (!full) return;
    for (auto& stage : _stages)
        if (stage) stage->Restart(true);
    onRestart.Raise(this);
}

// Raises its events on every call, even for an unchanged value; the stage ignores a repeated value
// itself.
void LevelItem::SetActive(bool value) {
    engine::log::Info("LevelItem", "SetActivate", "active = {}", value);
    isActive_ = value;
    if (auto* stage = _currentStageItem.Get()) stage->SetActive(value);
    onActive.Raise(this, value);
    if (value)
        onStart.Raise(this);
    else
        onStop.Raise(this);
}

std::int32_t LevelItem::GetWorthValue() const {
    std::int32_t sum = 0;
    for (const auto& stage : _stages)
        if (stage) sum = Pilfero::Game::SaturatingAdd(sum, stage->GetWorthValues());
    return sum;
}

void LevelItem::SetVisible(bool value) {
    if (auto* go = _gameObject.Get())
        go->SetActive(value);
    else
        GetGameObject().SetActive(value);
}

void LevelItem::SetConfigs(Configs::GameConfigs* gameConfigs, Configs::LevelsConfigs* levelsConfigs,
                           Configs::LevelConfig* levelConfig) {
    _levelConfig = levelConfig;
    // The total goes into the config because a stage's exit later asks that config how many stars
    // its money earns.
    if (levelConfig != nullptr) levelConfig->SetWorthValues(GetWorthValue());
    for (auto& stage : _stages)
        if (stage) stage->SetConfigs(gameConfigs, levelsConfigs, levelConfig);
}

// With stages done, open, open it returns the second. An unfinished current stage can be returned
// again.
LevelStageItem* LevelItem::GetNextLevelStageItem() const {
    for (const auto& stage : _stages)
        if (stage && !stage->IsComplete()) return stage.Get();
    return nullptr;
}

// The old stage is deactivated before the switch, otherwise the new one would receive the call.
// Announcing the new stage before activating it lets listeners attach in time for its onStart. If
// none is left, null is announced and the callback does not run. ShowCurrentLevelStageItem calls
// back before it returns, so capturing `callback` by reference holds.
void LevelItem::LoadNextStageItem(const std::function<void()>& callback) {
    engine::log::Info("LevelItem", "LoadNextStageItem", "");
    HideCurrentLevelStageItem(nullptr);
    SetLevelStageItem(GetNextLevelStageItem());
    ShowCurrentLevelStageItem([this, &callback] {
        if (auto* stage = _currentStageItem.Get()) stage->SetActive(true);
        if (callback) callback();
    });
}

// Only deactivates the stage; its object stays visible.
bool LevelItem::HideCurrentLevelStageItem(const std::function<void()>& callback) {
    engine::log::Info("LevelItem", "HideCurrentLevelStageItem", "");
    LevelStageItem* stage = _currentStageItem.Get();
    if (stage == nullptr) return false;
    stage->SetActive(false);
    if (callback) callback();
    return true;
}

bool LevelItem::ShowCurrentLevelStageItem(const std::function<void()>& callback) {
    engine::log::Info("LevelItem", "ShowCurrentLevelStageItem", "");
    LevelStageItem* stage = _currentStageItem.Get();
    if (stage == nullptr) return false;
    stage->SetVisible(true);
    if (callback) callback();
    return true;
}

// A level without any usable stage also counts as complete.
void LevelItem::CheckComplete() {
    if (GetNextLevelStageItem() == nullptr) OnComplete();
}

int LevelItem::GetCompletedStagesCount() const {
    return static_cast<int>(
        std::count_if(_stages.begin(), _stages.end(), [](const auto& s) { return s && s->IsComplete(); }));
}

std::int32_t LevelItem::GetLevelMoney() const {
    std::int32_t sum = 0;
    for (const auto& stage : _stages)
        if (stage) sum = Pilfero::Game::SaturatingAdd(sum, stage->GetMoneyController().LevelMoney());
    return sum;
}

std::string LevelItem::CheckStagesWorth(const Configs::LevelConfig& config) const {
    if (config.GetScoresStars().empty()) return {};
    const std::int32_t total = GetWorthValue();
    // No worth at all: no share of it can reach a threshold (0 of 0 is no star), so no stage of the
    // level could ever be completed.
    if (total <= 0) return "its valuables are worth nothing in total, so no star can ever be earned";
    const auto& thresholds = config.GetScoresStars();
    // The thresholds need not be sorted, so the lowest is searched for; the list is known to be
    // non-empty here.
    const std::int32_t first = *std::min_element(thresholds.begin(), thresholds.end());
    for (std::size_t i = 0; i < _stages.size(); ++i) {
        const LevelStageItem* stage = _stages[i].Get();
        if (stage == nullptr) return "stage " + std::to_string(i) + " is not set";
        // With a lowest threshold of 30 and stages worth 50 and 150, the total is 200: the first
        // reaches 25 % and is reported, while the second alone would pass with 75 %.
        const float percent =
            total > 0 ? static_cast<float>(stage->GetWorthValues()) * 100.0f / static_cast<float>(total)
                      : 0.0f;
        if (percent < static_cast<float>(first))
            return "stage " + std::to_string(i) + " is worth " + std::to_string(stage->GetWorthValues()) +
                   " of " + std::to_string(total) + ", below the first star (" + std::to_string(first) +
                   " %), so it could never be completed";
    }
    return {};
}

void LevelItem::SetLevelStageItem(LevelStageItem* stage) {
    // Stored before the event, so listeners that ask for the current stage get the new one.
    _currentStageItem = stage;
    onLevelStageSet.Raise(stage);
}

void LevelItem::OnLevelStageComplete(LevelStageItem*) {
    CheckComplete();
}

void LevelItem::OnLevelStageFailed(LevelStageItem*, EGameFailedReason reason) {
    OnFailed(reason);
}

void LevelItem::OnComplete() {
    if (isComplete_) return;
    SetActive(false);
    // Set before the event because GameController moves on only from a level that reports itself
    // complete.
    isComplete_ = true;
    onComplete.Raise(this);
}

void LevelItem::OnFailed(EGameFailedReason reason) {
    // The first failure reason stands until Restart or Initialize resets it.
    if (failedReason_ != EGameFailedReason::NONE) return;
    SetActive(false);
    failedReason_ = reason;
    onFailed.Raise(this, reason);
}

}  // namespace Corvane::Project::Game
