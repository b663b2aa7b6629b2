/*
 * Money reported by the running stage is turned into a number of lit stars and a slider position,
 * using the thresholds and total worth of the current level config. The config comes straight from
 * the levels controller, while the stage is reached through the level item. Start and restart
 * reset both displays at once; later amounts are animated.
 */
#include "game/ui/UIGameStageInfo.hpp"

#include "engine/tween/TweenSystem.hpp"
#include "project/game/LevelsController.hpp"

namespace Corvane::Pilfero::Game::UI {

using Project::Game::LevelItem;
using Project::Game::LevelStageItem;

void UIGameStageInfo::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelConfigSet.Resubscribe<&UIGameStageInfo::OnLevelConfigSet>(this);
    levelsController.onLevelItemSet.Resubscribe<&UIGameStageInfo::OnLevelItemSet>(this);
}

// The config may be null, in which case SetMoney leaves the stars and the bar untouched.
void UIGameStageInfo::OnLevelConfigSet(int, Project::Configs::LevelConfig* levelConfig) {
    _currentLevelConfig = levelConfig;
}

void UIGameStageInfo::OnLevelItemSet(int, LevelItem* levelItem) {
    if (levelItem == nullptr) return;
    levelItem->onActive.Resubscribe<&UIGameStageInfo::OnLevelItemActive>(this);
    levelItem->onLevelStageSet.Resubscribe<&UIGameStageInfo::OnLevelStageItemSet>(this);
}

void UIGameStageInfo::OnLevelStageItemSet(LevelStageItem* stage) {
    if (stage == nullptr) return;
    stage->onActive.Resubscribe<&UIGameStageInfo::OnLevelStageItemActive>(this);
    stage->onStart.Resubscribe<&UIGameStageInfo::OnLevelStageItemStart>(this);
    stage->onRestart.Resubscribe<&UIGameStageInfo::OnLevelStageItemStart>(this);
    _currentStage = stage;
    auto& money = stage->GetMoneyController();
    money.onLevelMoneySet.Resubscribe<&UIGameStageInfo::OnLevelMoneySet>(this);
}

void UIGameStageInfo::OnLevelStageItemActive(LevelStageItem*, bool value) {
    if (value)
        DoShow(nullptr);
    else
        DoHide(nullptr);
}

void UIGameStageInfo::SetMoney(std::int32_t value, bool animated) {
    const Project::Configs::LevelConfig* config = _currentLevelConfig;
    if (config == nullptr) return;
    SetStars(config->GetStarsByMoney(value), animated);
    SetMoneyProgress(value, config->GetMaxWorthValues(), config->GetScoresStars(), animated);
}

void UIGameStageInfo::SetStars(int value, bool animated) {
    // Slots with an index below the value are lit: with value 2 and three slots, 0 and 1 are on
    // and 2 is off. Empty slots are skipped but still keep their index.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (auto* star = _stars[i].Get()) star->SetActive(static_cast<int>(i) < value, animated);
}

void UIGameStageInfo::SetMoneyProgress(std::int32_t value, std::int32_t maxValue,
                                       std::span<const std::int32_t> stars, bool animated) {
    SetProgress(_progressCurve(GetProgress(value, maxValue, stars)), animated);
}

float UIGameStageInfo::GetProgress(std::int32_t value, std::int32_t maxValue,
                                   std::span<const std::int32_t> stars) {
    // No thresholds, or a level without worth: there is no goal to show progress towards.
    if (stars.empty() || maxValue <= 0) return 0.0f;
    // For thresholds 50, 80, 100 and 130 of 200 money, pct is 65 and each share is 1/3. The first
    // star adds its full 1/3, the second adds 1/3 * (65 - 50) / (80 - 50), and the result is 0.5.
    const float share = 1.0f / static_cast<float>(stars.size());
    const float pct = static_cast<float>(value) * 100.0f / static_cast<float>(maxValue);
    float sum = 0.0f;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const auto a = static_cast<float>(stars[i]);
        const float b = i == 0 ? 0.0f : static_cast<float>(stars[i - 1]);
        // Past the first star, getting here means pct is at least b and below a, so the divisor is
        // positive even when two thresholds are equal.
        if (pct < a) return sum + share * (pct - b) / (a - b);
        sum += share;
    }
    return sum;
}

void UIGameStageInfo::SetProgress(float value, bool animated) {
    engine::ui::Slider* slider = _progressSlider.Get();
    if (slider == nullptr) return;
    if (!animated) {
        slider->SetValue(value);
        return;
    }
    engine::Handle<engine::ui::Slider> target(slider);
    // The start value is read from the slider, so the bar moves on from where it stands instead of
    // from zero.
    engine::tween::TweenSystem::Of(GetWorld())
        .To([target] { return target ? target->Value() : 0.0f; },
            [target](float v) {
                if (auto* s = target.Get()) s->SetValue(v);
            },
            value, kProgressTime)
        .SetLink(*slider);
}

// Counts the earned flags, not what is drawn, so a star still popping in is already included.
int UIGameStageInfo::ShownStars() const {
    int n = 0;
    for (const auto& star : _stars)
        if (star && star->IsActive()) ++n;
    return n;
}

}  // namespace Corvane::Pilfero::Game::UI
