/*
 * Drives the tutorial hand with one tween sequence held in _handSequence. Show starts an endless
 * loop, DoHide replaces it with a single fade-out, and Hide clears everything at once. Each of
 * them kills the previous sequence first, so two never move the same hand.
 */
#include "game/ui/UIGameTrapTutorItem.hpp"

#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "extensions/TweenExtensions.hpp"
#include "extensions/UITweenExtensions.hpp"

namespace Corvane::Pilfero::Game::UI {

using engine::tween::TweenSystem;

bool UIGameTrapTutorItem::IsShowing() const {
    const engine::GameObject& root = _gameObject ? *_gameObject : GetGameObject();
    return root.ActiveSelf();
}

void UIGameTrapTutorItem::Hide() {
    // Killed before the values are set, or a running tween would write over them on its next
    // update.
    Extensions::SafeKill(_handSequence);
    Root().SetActive(false);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
    Hand().SetLocalScale({kSmallScale, kSmallScale, 1.0f});
}

void UIGameTrapTutorItem::Show(const glm::vec3& fromPosition, const glm::vec3& toPosition) {
    Extensions::SafeKill(_handSequence);
    Root().SetActive(true);
    auto& tweens = TweenSystem::Of(GetWorld());
    engine::Transform& hand = Hand();
    // The callback runs again each round, so it keeps a handle it can test instead of a reference
    // that could outlive the hand.
    engine::Handle<engine::Transform> handle(&hand);
    const glm::vec3 small{kSmallScale, kSmallScale, 1.0f};
    hand.SetPosition(fromPosition);
    hand.SetLocalScale(small);
    auto sequence = tweens.Sequence();
    // Every round starts on the button, small and clear.
    sequence.AppendCallback([handle, fromPosition, small] {
        if (auto* h = handle.Get()) {
            h->SetPosition(fromPosition);
            h->SetLocalScale(small);
        }
    });
    sequence.Append(engine::tween::TweenLocalScale(tweens, hand, glm::vec3(1.0f), kStepTime).From(small));
    // Join runs the fade alongside the scale step just appended, so appearing takes 0.5 s in all,
    // not 1 s.
    if (auto* group = _canvasGroup.Get())
        sequence.Join(Extensions::DoFade(*group, 1.0f, kStepTime).From(0.0f));
    sequence.Append(engine::tween::TweenPosition(tweens, hand, toPosition, kStepTime).From(fromPosition));
    sequence.Append(engine::tween::TweenLocalScale(tweens, hand, small, kStepTime).From(glm::vec3(1.0f)));
    if (auto* group = _canvasGroup.Get())
        sequence.Join(Extensions::DoFade(*group, 0.0f, kStepTime).From(1.0f));
    _handSequence = sequence.SetLoops(-1, engine::tween::LoopType::Restart).SetLink(*this);
}

void UIGameTrapTutorItem::DoHide() {
    Extensions::SafeKill(_handSequence);
    auto& tweens = TweenSystem::Of(GetWorld());
    auto sequence = tweens.Sequence();
    // No From here: the hand shrinks and fades from whatever state the killed loop left it in.
    sequence.Append(
        engine::tween::TweenLocalScale(tweens, Hand(), {kSmallScale, kSmallScale, 1.0f}, kStepTime));
    if (auto* group = _canvasGroup.Get()) sequence.Join(Extensions::DoFade(*group, 0.0f, kStepTime));
    // The root stays on until the fade ends, so IsShowing still returns true for those 0.5 s. A
    // Show in the meantime kills this sequence before switching the root on.
    sequence.OnComplete([this] { Root().SetActive(false); });
    _handSequence = sequence.SetLink(*this);
}

}  // namespace Corvane::Pilfero::Game::UI
