/*
 * Keeps a level-info panel in step with the current level: its number, its two-colour background
 * gradient and its fades. Both show calls kill the running sequence, write the number and then
 * start a new one, so the old animation does not go on beside the new text. Colours arrive
 * separately, through the event bound in Initialize.
 */
#include "project/game/ui/UILevelInfoScreen.hpp"

#include "engine/tween/TweenSystem.hpp"
#include "project/game/LevelsController.hpp"

#include <string>

namespace Corvane::Project::Game::UI {

void UILevelInfoScreen::Initialize(LevelsController& levelsController) {
    levelsController.onLevelColorsConfigSet.Resubscribe<&UILevelInfoScreen::OnLevelColorsConfigSet>(this);
}

void UILevelInfoScreen::OnLevelColorsConfigSet(int, Configs::LevelColorsConfig* colors) {
    auto* gradient = _backGradientImage.Get();
    if (gradient == nullptr || colors == nullptr) return;
    gradient->SetColor(0, colors->GetGradientColors().Color1);
    gradient->SetColor(1, colors->GetGradientColors().Color2);
}

void UILevelInfoScreen::SetLevelIndex(int levelIndex) {
    // Indexes count from zero and players count from one, so index 0 reads "1". The sprite text
    // wins when both handles are set.
    const std::string number = std::to_string(levelIndex + 1);
    if (auto* sprites = _levelNumberTextSprites.Get())
        sprites->SetText(number);
    else if (auto* text = _levelNumberText.Get())
        text->SetText(number);
}

void UILevelInfoScreen::Show(int levelIndex, Configs::LevelConfig*) {
    _showHideSequence.Kill();
    SetLevelIndex(levelIndex);
    _showHideSequence.Show(Parts());
}

void UILevelInfoScreen::Hide() {
    _showHideSequence.Hide(Parts());
}

void UILevelInfoScreen::DoShow(int levelIndex, Configs::LevelConfig*, Callback callback) {
    _showHideSequence.Kill();
    SetLevelIndex(levelIndex);
    // The first show uses a fade of 0 and later ones kFadeTime. The flag is cleared in the
    // callback, so the time passed here still sees its old value.
    _showHideSequence.DoShow(Parts(),
                             [this, callback = std::move(callback)] {
                                 _isFirstShow = false;
                                 if (callback) callback();
                             },
                             {_isFirstShow ? 0.0f : kFadeTime, 0.0f});
}

void UILevelInfoScreen::DoHide(Callback callback) {
    _showHideSequence.DoHide(Parts(), std::move(callback));
}

void UILevelInfoScreen::DoShowHide(int levelIndex, Configs::LevelConfig* levelConfig, float delay,
                                   Callback callback) {
    // The delay counts from DoShow's callback, not from this call, so fade time comes on top of
    // it.
    DoShow(levelIndex, levelConfig, [this, delay, callback = std::move(callback)] {
        engine::tween::TweenSystem::Of(GetWorld()).DelayedCall(delay, [this, callback] { DoHide(callback); });
    });
}

}  // namespace Corvane::Project::Game::UI
