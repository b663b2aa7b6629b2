/*
 * Fades a hint panel in and out and pulses its title between fades. Two animations run apart:
 * `_showHideSequence` for the opacity and `_titleSequence` for the title. Each of the four show
 * and hide methods first kills both, so an old animation does not work against the new one. The
 * pulse starts from `Show` directly, or from `DoShow` once its fade is complete.
 */
#include "project/game/ui/UITutorHandPanel.hpp"

#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "extensions/TweenExtensions.hpp"
#include "extensions/UITweenExtensions.hpp"

namespace Corvane::Project::Game::UI {

bool UITutorHandPanel::IsShowing() const {
    const engine::GameObject& root = _gameObject ? *_gameObject : GetGameObject();
    // Still true during a fade-out, since `DoHide` deactivates the root only at its end.
    return root.ActiveSelf();
}

bool UITutorHandPanel::IsTitlePulsing() const {
    return Extensions::IsSafeActive(_titleSequence);
}

void UITutorHandPanel::KillSequences() {
    _showHideSequence.Kill();
    Extensions::SafeKill(_titleSequence);
}

void UITutorHandPanel::ResetTitle() {
    // A pulse can be stopped at any scale, say 1.2; starting again from there would shift the
    // range of the next pulse.
    if (auto* title = _titlePanel.Get()) title->SetLocalScale(glm::vec3(1.0f));
}

void UITutorHandPanel::Hide() {
    KillSequences();
    Root().SetActive(false);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

void UITutorHandPanel::Show() {
    KillSequences();
    ResetTitle();
    Root().SetActive(true);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    TitlePlayDrag();
}

void UITutorHandPanel::DoShow() {
    // Comes before `SetActive(true)`, so an earlier `DoHide` cannot switch the root off after this
    // show has begun.
    KillSequences();
    ResetTitle();
    Root().SetActive(true);
    auto sequence = _showHideSequence.Restart(*this);
    // Without a canvas group an empty interval keeps the same 0.5 s, so the completion step still
    // comes at its usual time.
    if (auto* group = _canvasGroup.Get())
        sequence.Append(Extensions::DoFade(*group, 1.0f, kFadeTime));
    else
        sequence.AppendInterval(kFadeTime);
    sequence.OnComplete([this] { TitlePlayDrag(); });
}

void UITutorHandPanel::DoHide() {
    // Stops the pulse too; the title's scale is not reset here but by the next show.
    KillSequences();
    auto sequence = _showHideSequence.Restart(*this);
    if (auto* group = _canvasGroup.Get())
        sequence.Append(Extensions::DoFade(*group, 0.0f, kFadeTime));
    else
        sequence.AppendInterval(kFadeTime);
    sequence.OnComplete([this] { Root().SetActive(false); });
}

void UITutorHandPanel::TitlePlayDrag() {
    Extensions::SafeKill(_titleSequence);
    ResetTitle();
    auto* title = _titlePanel.Get();
    if (title == nullptr) return;
    auto& tweens = engine::tween::TweenSystem::Of(GetWorld());
    // Loops without end until killed: 1.0 to 1.3 in 1 s, then back in 1 s, a 2 s cycle. Only x and
    // y grow; z stays 1.
    _titleSequence =
        tweens.Sequence()
            .Append(engine::tween::TweenLocalScale(
                tweens, *title, glm::vec3(kTitlePulseScale, kTitlePulseScale, 1.0f), kTitlePulseTime))
            .SetLoops(-1, engine::tween::LoopType::Yoyo)
            .SetLink(*this);
}

}  // namespace Corvane::Project::Game::UI
