/*
 * The current stage's timer drives three displays: a fill image and clock text on each time event,
 * and a big countdown number when time is short. An endless pulse marks the alarm and runs until
 * it is stopped. Subscriptions are passed down from the levels controller to the level item, the
 * stage and its timer. The last big number is remembered to avoid repeats, with -1 meaning that
 * none has been shown; resets put it back to -1.
 */
#include "game/ui/UIGameTimerPanel.hpp"

#include "engine/tween/TweenSystem.hpp"
#include "extensions/TweenExtensions.hpp"
#include "extensions/UITweenExtensions.hpp"
#include "project/game/LevelsController.hpp"

#include <cmath>
#include <cstdio>

namespace Corvane::Pilfero::Game::UI {

using Project::Game::LevelItem;
using Project::Game::LevelStageItem;

namespace {
// The remaining time plus one second in whole milliseconds, so the display reaches 00:00 only once
// no time is left.
long long DisplayMilliseconds(float current) {
    // Rounding to milliseconds before the later whole division keeps float error from losing a
    // second: 3.9999998 becomes 5000 ms and counts as 5 s, not 4. Negative results are clamped to
    // 0.
    const double ms = std::round((static_cast<double>(current) + 1.0) * 1000.0);
    return ms > 0.0 ? static_cast<long long>(ms) : 0;
}
}  // namespace

std::string_view UIGameTimerPanel::FormatTime(float current, char (&out)[8]) {
    // For 75.3 s left this is 76300 ms, so 76 s, shown as 01:16. Minutes wrap at 60, which keeps
    // the text at five characters plus the terminator. The returned view points into the caller's
    // buffer and lives no longer than it.
    const long long seconds = DisplayMilliseconds(current) / 1000;
    const int n = std::snprintf(out, sizeof(out), "%02d:%02d", static_cast<int>((seconds / 60) % 60),
                                static_cast<int>(seconds % 60));
    return {out, n > 0 ? static_cast<std::size_t>(n) : 0};
}

// Uses the same rounding as FormatTime, so the big number and the clock agree: at 4.2 s left both
// show 5.
int UIGameTimerPanel::LittleSeconds(float current) {
    return static_cast<int>(DisplayMilliseconds(current) / 1000);
}

void UIGameTimerPanel::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelConfigSet.Resubscribe<&UIGameTimerPanel::OnLevelConfigSet>(this);
    levelsController.onLevelItemSet.Resubscribe<&UIGameTimerPanel::OnLevelItemSet>(this);
}

void UIGameTimerPanel::Initialize() {
    _lastLittleSeconds = -1;
    StopAlarm();
}

void UIGameTimerPanel::Restart(bool) {
    _lastLittleSeconds = -1;
    StopAlarm();
}

void UIGameTimerPanel::SetActive(bool value) {
    if (auto* big = _bigTimerPanel.Get()) big->SetActive(value);
}

void UIGameTimerPanel::OnLevelItemSet(int, LevelItem* levelItem) {
    // The reset stands before the null check so that a pulse also stops when the level is taken
    // away.
    _lastLittleSeconds = -1;
    StopAlarm();
    if (levelItem == nullptr) return;
    levelItem->onActive.Resubscribe<&UIGameTimerPanel::OnLevelItemActive>(this);
    levelItem->onLevelStageSet.Resubscribe<&UIGameTimerPanel::OnLevelStageItemSet>(this);
}

void UIGameTimerPanel::OnLevelStageItemSet(LevelStageItem* stage) {
    if (stage == nullptr) return;
    stage->onActive.Resubscribe<&UIGameTimerPanel::OnLevelStageItemActive>(this);
    stage->onAlarm.Resubscribe<&UIGameTimerPanel::OnLevelStageItemAlarm>(this);
    auto& timer = stage->GetTimerController();
    timer.onActive.Resubscribe<&UIGameTimerPanel::OnTimerActive>(this);
    timer.onTime.Resubscribe<&UIGameTimerPanel::OnTime>(this);
    timer.onTimeLittleStart.Resubscribe<&UIGameTimerPanel::OnTimeLittleStart>(this);
    timer.onTimeLittle.Resubscribe<&UIGameTimerPanel::OnTimeLittle>(this);
}

void UIGameTimerPanel::OnTimerActive(bool value) {
    // Without this reset, OnTimeLittle would suppress a new countdown that begins above the last
    // number shown.
    _lastLittleSeconds = -1;
    if (value)
        DoShow();
    else
        DoHide();
}

void UIGameTimerPanel::OnTime(float current, int max) {
    // The image fills as time runs out: 15 s left of 60 gives 0.75. A maximum of zero or less
    // shows it full and avoids the division.
    if (auto* fill = _timerImage.Get())
        fill->SetFillAmount(max > 0 ? 1.0f - current / static_cast<float>(max) : 1.0f);
    if (auto* text = _timerText.Get()) {
        char buffer[8];
        text->SetText(FormatTime(current, buffer));
    }
}

void UIGameTimerPanel::OnTimeLittleStart(float current, int) {
    // The first number is shown unconditionally and recorded, so an OnTimeLittle in the same
    // second doesn't show it again.
    _lastLittleSeconds = LittleSeconds(current);
    if (auto* big = _bigTimerPanel.Get()) big->ShowNumber(_lastLittleSeconds);
}

void UIGameTimerPanel::OnTimeLittle(float current, int) {
    const int seconds = LittleSeconds(current);
    // Numbers only count down. The short time raises the alarm, which sets the countdown back to
    // the alarm time in the same frame (5.0 s, one more whole second than the number just shown);
    // showing that would flash 5, 6, 5.
    if (seconds == _lastLittleSeconds || (_lastLittleSeconds >= 0 && seconds > _lastLittleSeconds)) return;
    _lastLittleSeconds = seconds;
    if (auto* big = _bigTimerPanel.Get()) big->ShowNumber(seconds);
}

void UIGameTimerPanel::Show() {
    _showHideSequence.Show(Parts());
}

void UIGameTimerPanel::Hide() {
    _showHideSequence.Hide(Parts());
}

void UIGameTimerPanel::DoShow() {
    _showHideSequence.DoShow(Parts());
}

// If there is no canvas group, an interval of the same length takes the fade's place, so the root
// is switched off after the same delay.
void UIGameTimerPanel::DoHide() {
    // Only the root goes when the fade ends; the opacity is already 0 by then.
    auto sequence = _showHideSequence.Restart(*this);
    if (auto* group = _canvasGroup.Get())
        sequence.Append(
            Extensions::DoFade(*group, 0.0f, Corvane::UI::Screens::PanelTiming::kDefaultDuration));
    else
        sequence.AppendInterval(Corvane::UI::Screens::PanelTiming::kDefaultDuration);
    engine::Handle<engine::GameObject> root(Parts().root);
    // This runs after the function has returned, so it keeps a handle to the root and checks it
    // before use.
    sequence.OnComplete([root] {
        if (auto* r = root.Get()) r->SetActive(false);
    });
}

void UIGameTimerPanel::SetAlarmState(bool value) {
    if (auto* blue = _backBlueImage.Get()) blue->SetEnabled(!value);
    if (auto* red = _backRedImage.Get()) red->SetEnabled(value);
    if (value)
        PlayAlarm();
    else
        StopAlarm();
}

// Answers from the tween, not from the panel's visibility; PlayAlarm starts a looping sequence
// even when there is no canvas group to fade.
bool UIGameTimerPanel::IsAlarmPlaying() const {
    return Extensions::IsSafeActive(_alarmSequence);
}

void UIGameTimerPanel::PlayAlarm() {
    // Killing the old pulse first keeps repeated alarms from stacking several endless loops on the
    // same group.
    Extensions::SafeKill(_alarmSequence);
    if (auto* panel = _alarmPanel.Get()) panel->SetActive(true);
    auto sequence = engine::tween::TweenSystem::Of(GetWorld()).Sequence();
    if (auto* group = _alarmPanelCanvasGroup.Get())
        sequence.Append(Extensions::DoFade(*group, 1.0f, kAlarmPulseTime));
    else
        sequence.AppendInterval(kAlarmPulseTime);
    // A loop count of -1 never completes, so the pulse ends through StopAlarm or the link to this
    // component. Yoyo plays each second pass backwards, making a full pulse twice kAlarmPulseTime.
    _alarmSequence = sequence.SetLoops(-1, engine::tween::LoopType::Yoyo).SetLink(*this);
}

void UIGameTimerPanel::StopAlarm() {
    // The pulse has to be killed before the opacity is zeroed, or its next step would raise it
    // again. Calling this with no alarm running is fine, which the resets rely on.
    Extensions::SafeKill(_alarmSequence);
    if (auto* group = _alarmPanelCanvasGroup.Get()) group->SetAlpha(0.0f);
    if (auto* panel = _alarmPanel.Get()) panel->SetActive(false);
}

}  // namespace Corvane::Pilfero::Game::UI
