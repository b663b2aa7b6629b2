/*
 * Drives the two end-of-level screens, level complete and level failed, on a shared base for
 * visibility and button state. Each screen can appear or vanish at once or through a fade, handing
 * its parts to one show/hide sequence. On the complete screen, Continue first pays the level's
 * money into the player's balance, with counting texts and flying coins, and then raises its event
 * and fades out. Restart raises its event straight away and pays nothing here. The amounts on
 * screen are stored apart from the balance, so counts start from what the player sees.
 */
#include "game/ui/UIResultScreens.hpp"

#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "project/game/LevelsController.hpp"
#include "tools/VibrationController.hpp"

#include <algorithm>
#include <memory>
#include <string>

namespace Corvane::Pilfero::Game::UI {

using engine::tween::TweenSystem;

namespace {
void PlayLightImpact() {
    Tools::VibrationController::Instance()->Play(Tools::EVibrationType::LightImpact);
}
}  // namespace

// --- Shared --------------------------------------------------------------------------------------

bool UIResultScreenBase::IsVisible() const {
    const engine::GameObject& root = _gameObject ? *_gameObject : GetGameObject();
    return root.ActiveSelf() && Alpha() > 0.0f;
}

// Without a canvas group the answer is 1, so IsVisible then rests on the root's active flag alone.
float UIResultScreenBase::Alpha() const {
    const auto* group = _canvasGroup.Get();
    return group != nullptr ? group->Alpha() : 1.0f;
}

void UIResultScreenBase::SetButton(engine::Handle<engine::ui::Button>& button, bool interactable) {
    if (auto* b = button.Get()) b->SetInteractable(interactable);
}

// --- Level complete --------------------------------------------------------------------------------

void UILevelCompleteScreen::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelConfigSet.Resubscribe<&UILevelCompleteScreen::OnLevelConfigSet>(this);
    levelsController.onLevelItemSet.Resubscribe<&UILevelCompleteScreen::OnLevelItemSet>(this);
}

void UILevelCompleteScreen::OnLevelItemSet(int, Project::Game::LevelItem* levelItem) {
    _currentLevelItem = levelItem;
}

void UILevelCompleteScreen::OnStart() {
    Hide();
    if (auto* b = _continueButton.Get()) b->onClick.Add<&UILevelCompleteScreen::OnContinueButtonClick>(this);
    if (auto* b = _restartButton.Get()) b->onClick.Add<&UILevelCompleteScreen::OnRestartButtonClick>(this);
}

// Asks the level item at the moment of the call. With no item it gives 0, which ApplyLevelData
// takes as nothing to pay out.
std::int32_t UILevelCompleteScreen::LevelMoney() const {
    const auto* level = _currentLevelItem.Get();
    return level != nullptr ? level->GetLevelMoney() : 0;
}

int UILevelCompleteScreen::ShownStars() const {
    int n = 0;
    for (const auto& star : _stars)
        if (star && star->IsActive()) ++n;
    return n;
}

void UILevelCompleteScreen::SetMoneyText(engine::Handle<engine::ui::Text>& text, std::int32_t value) {
    if (auto* t = text.Get()) t->SetText(std::to_string(value));
}

// Counts from the present value of `shown` to `to`. The tween keeps the addresses of `text` and
// `shown`, so pass members of this screen, not locals. Each step is stored in `shown`: a count
// killed at 40 on its way to 100 leaves 40, and the next one starts there.
engine::tween::TweenHandle UILevelCompleteScreen::CountText(engine::Handle<engine::ui::Text>& text,
                                                            std::int32_t& shown, std::int32_t to,
                                                            float duration) {
    auto* target = &text;
    auto* value = &shown;
    return TweenSystem::Of(GetWorld())
        .To([value] { return *value; },
            [this, target, value](int v) {
                *value = v;
                SetMoneyText(*target, v);
            },
            to, duration)
        .SetLink(*this);
}

void UILevelCompleteScreen::ResetGlobalInfo() {
    shownGlobalMoney_ = _playerMoneyController != nullptr ? _playerMoneyController->GlobalMoney() : 0;
    SetMoneyText(_globalMoneyText, shownGlobalMoney_);
}

void UILevelCompleteScreen::SetLevelMoney(std::int32_t value, bool animated) {
    // A count still running would overwrite the value set below.
    levelCount_.Kill();
    if (animated) {
        levelCount_ = CountText(_levelMoneyText, shownLevelMoney_, value, kFadeTime);
    } else {
        shownLevelMoney_ = value;
        SetMoneyText(_levelMoneyText, value);
    }
    // Stars follow the target value, not the number being counted, so they begin to light while
    // the money still runs up.
    SetLevelStars(_currentLevelConfig != nullptr ? _currentLevelConfig->GetStarsByMoney(value) : 0, animated);
}

// Sets lit and unlit slots alike, so stars from an earlier result go dark. With 2 stars and three
// slots, slots 0 and 1 light and slot 2 does not.
void UILevelCompleteScreen::SetLevelStars(int stars, bool animated) {
    _setStarsSequence.Kill();
    const std::size_t n = _stars.size();
    if (!animated) {
        for (std::size_t i = 0; i < n; ++i)
            if (auto* star = _stars[i].Get()) star->SetActive(static_cast<int>(i) < stars, false);
        return;
    }
    auto sequence = TweenSystem::Of(GetWorld()).Sequence();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Handle<UIGameStarItem> slot = _stars[i];
        const bool earned = static_cast<int>(i) < stars;
        // The changes are spread within one second: three slots switch at 0, about 0.33 and about
        // 0.67. The handle is copied and resolved when the callback fires, so a star gone by then
        // is skipped.
        sequence.InsertCallback(static_cast<float>(i) / static_cast<float>(n), [slot, earned] {
            if (auto* star = slot.Get()) star->SetActive(earned, true);
        });
    }
    _setStarsSequence = sequence.SetLink(*this);
}

void UILevelCompleteScreen::Show() {
    _showHideSequence.Kill();
    ResetGlobalInfo();
    SetLevelInfo(false);
    SetButton(_continueButton, true);
    SetButton(_restartButton, true);
    _showHideSequence.Show(Parts());
}

void UILevelCompleteScreen::Hide() {
    SetButton(_continueButton, false);
    SetButton(_restartButton, false);
    _showHideSequence.Hide(Parts());
}

// Fades in with the money at zero and fills in the level's result only afterwards, so the count is
// seen from its start. The buttons are enabled in the same callback; until then they keep the
// state Hide or DoHide left them in.
void UILevelCompleteScreen::DoShow(Callback callback) {
    _showHideSequence.Kill();
    ResetGlobalInfo();
    SetLevelMoney(0, false);
    _showHideSequence.DoShow(Parts(),
                             [this, callback = std::move(callback)] {
                                 SetLevelInfo(true);
                                 SetButton(_continueButton, true);
                                 SetButton(_restartButton, true);
                                 if (callback) callback();
                             },
                             {kFadeTime, kFadeTime});
}

void UILevelCompleteScreen::DoHide(Callback callback) {
    SetButton(_continueButton, false);
    SetButton(_restartButton, false);
    _showHideSequence.DoHide(Parts(), std::move(callback));
}

void UILevelCompleteScreen::OnContinueButtonClick() {
    // Continue owns the flow from here (the coins fly, then the next level loads): a Restart now
    // would race that load.
    SetButton(_continueButton, false);
    SetButton(_restartButton, false);
    PlayLightImpact();
    // The event and the fade wait in the callback, so listeners move on only after the payout has
    // played. With nothing to pay, the callback runs at once, inside this click.
    ApplyLevelData([this] {
        onContinueButtonClick.Raise();
        DoHide(nullptr);
    });
}

void UILevelCompleteScreen::ApplyLevelData(Callback callback) {
    const std::int32_t delta = LevelMoney();
    if (delta == 0 || _playerMoneyController == nullptr) {
        if (callback) callback();
        return;
    }
    // The balance is credited before the animation starts, so the payout does not depend on the
    // coins landing; the texts catch up later.
    _playerMoneyController->AddGlobalMoney(delta, true);
    levelCount_.Kill();
    levelCount_ = CountText(_levelMoneyText, shownLevelMoney_, 0, kFadeTime);
    // Half a second into the flight the total counts up; the flow goes on once the coins landed.
    auto& tweens = TweenSystem::Of(GetWorld());
    const std::int32_t total = _playerMoneyController->GlobalMoney();
    tweens
        .DelayedCall(kFadeTime,
                     [this, total] {
                         globalCount_.Kill();
                         globalCount_ = CountText(_globalMoneyText, shownGlobalMoney_, total, kFadeTime);
                     })
        .SetLink(*this);
    // Whole coins only: an amount below kMoneyPerCoin gives 0, and FlyCoins then just waits.
    FlyCoins(delta / kMoneyPerCoin, std::move(callback));
}

// Flies up to kMaxCoins pooled coins from the level money to the total, then calls `finish`. It
// lasts at least 2 * kFadeTime, because the total in ApplyLevelData starts counting after one
// kFadeTime and needs another to end.
void UILevelCompleteScreen::FlyCoins(int count, Callback finish) {
    auto& tweens = TweenSystem::Of(GetWorld());
    engine::ui::RectTransform* from =
        _levelMoneyText ? _levelMoneyText->GetGameObject().GetComponent<engine::ui::RectTransform>()
                        : nullptr;
    engine::ui::RectTransform* to = _globalMoneyTargetPoint.Get();
    count = std::clamp(count, 0, kMaxCoins);
    if (!_coinTemplate || from == nullptr || to == nullptr || count == 0) {
        // No coins to show: the flight still takes its time, so the total is counted before going on.
        tweens.DelayedCall(2.0f * kFadeTime, std::move(finish)).SetLink(*this);
        return;
    }
    if (!coins_)
        coins_ = std::make_unique<Tools::SimplePoolManager<engine::ui::RectTransform>>(
            _coinTemplate.Get(), _coinTemplate->GetTransform().Parent());
    const glm::vec2 start = from->ScreenRect().Center();
    const glm::vec2 end = to->ScreenRect().Center();
    auto sequence = tweens.Sequence();
    for (int i = 0; i < count; ++i) {
        engine::Handle<engine::ui::RectTransform> coin(coins_->GetItem(false));
        // Each coin needs its own progress, shared by the getter and setter, which run long after
        // this loop has ended.
        auto progress = std::make_shared<float>(0.0f);
        // Coin i leaves i * kCoinStagger after the first: of five coins, the last starts at 4 *
        // kCoinStagger and lands kFadeTime later.
        sequence.Insert(static_cast<float>(i) * kCoinStagger,
                        tweens
                            .To([progress] { return *progress; },
                                [coin, progress, start, end](float t) {
                                    *progress = t;
                                    if (auto* c = coin.Get()) c->SetScreenPosition(start + (end - start) * t);
                                },
                                1.0f, kFadeTime)
                            .SetEase(engine::tween::Ease::InQuad)
                            .OnStart([coin, start] {
                                if (auto* c = coin.Get()) {
                                    c->GetGameObject().SetActive(true);
                                    // A reused coin may still stand where its last flight ended,
                                    // so it is put back at the start.
                                    c->SetScreenPosition(start);
                                }
                            })
                            .OnComplete([coin] {
                                if (auto* c = coin.Get()) c->GetGameObject().SetActive(false);
                            }));
    }
    // Pads a short flight to 2 * kFadeTime; a longer one gets no padding, as the interval is held
    // at zero or above.
    sequence.AppendInterval(std::max(0.0f, 2.0f * kFadeTime - sequence.Duration(false)));
    sequence.SetLink(*this).OnComplete([this, finish = std::move(finish)] {
        // The coins are handed back before `finish` runs, so the pool is ready should `finish`
        // lead to another flight.
        if (coins_) coins_->ClearUsedItems(true, false);
        if (finish) finish();
    });
}

void UILevelCompleteScreen::OnRestartButtonClick() {
    // Both buttons go off before the event is raised, so a second tap can neither repeat it nor
    // start the payout.
    SetButton(_restartButton, false);
    SetButton(_continueButton, false);
    PlayLightImpact();
    onRestartButtonClick.Raise();
    DoHide(nullptr);
}

// --- Level failed ----------------------------------------------------------------------------------

void UILevelFailedScreen::OnStart() {
    Hide();
    if (auto* b = _restartButton.Get()) b->onClick.Add<&UILevelFailedScreen::OnRestartButtonClick>(this);
}

// NONE leaves the panels as they are. BUSTED and TIME_OUT share the busted panel; other reasons
// show the not-enough-money one, so a new enum value lands there unless it is added to the test.
void UILevelFailedScreen::SetReason(EGameFailedReason reason) {
    if (reason == EGameFailedReason::NONE) return;
    const bool busted = reason == EGameFailedReason::BUSTED || reason == EGameFailedReason::TIME_OUT;
    if (auto* panel = _bustedPanel.Get()) panel->SetActive(busted);
    if (auto* panel = _notEnoughMoney.Get()) panel->SetActive(!busted);
}

void UILevelFailedScreen::Show(EGameFailedReason reason) {
    _showHideSequence.Kill();
    SetButton(_restartButton, true);
    SetReason(reason);
    _showHideSequence.Show(Parts());
}

void UILevelFailedScreen::Hide() {
    _showHideSequence.Hide(Parts());
}

// The reason panel is chosen before the fade, so it is right from the first visible frame; Restart
// is enabled once the fade is over.
void UILevelFailedScreen::DoShow(EGameFailedReason reason, Callback callback) {
    _showHideSequence.Kill();
    SetReason(reason);
    _showHideSequence.DoShow(Parts(), [this, callback = std::move(callback)] {
        SetButton(_restartButton, true);
        if (callback) callback();
    });
}

void UILevelFailedScreen::DoHide(Callback callback) {
    _showHideSequence.DoHide(Parts(), std::move(callback));
}

void UILevelFailedScreen::OnRestartButtonClick() {
    SetButton(_restartButton, false);
    PlayLightImpact();
    // Listeners run before the fade-out begins, with the button already off.
    onRestartButtonClick.Raise();
    DoHide(nullptr);
}

}  // namespace Corvane::Pilfero::Game::UI
