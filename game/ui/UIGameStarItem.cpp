/*
 * Switches one star between earned and lost, either at once or through a tween sequence. The
 * logical state and the filled image's visibility change immediately in both cases; only scale and
 * opacity take time.
 */
#include "game/ui/UIGameStarItem.hpp"

#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "extensions/MaskableGraphicExtenstions.hpp"
#include "extensions/TweenExtensions.hpp"
#include "extensions/UITweenExtensions.hpp"

namespace Corvane::Pilfero::Game::UI {

bool UIGameStarItem::IsAnimating() const {
    return Extensions::IsSafeActive(_activateSequence);
}

void UIGameStarItem::SetActive(bool value, bool animated) {
    isActive_ = value;
    // A running pop must end first, or it would keep writing scale and opacity over the new state.
    Extensions::SafeKill(_activateSequence);
    engine::ui::Image* full = _fullImage.Get();
    if (full != nullptr) full->SetEnabled(value);
    const float scale = value ? 1.0f : 0.0f;
    const float alpha = value ? 1.0f : 0.0f;
    engine::Transform* container = _starContainer.Get();
    if (!animated) {
        if (container != nullptr) container->SetLocalScale(glm::vec3(scale));
        if (full != nullptr) Extensions::SetFade(*full, alpha);
        return;
    }
    auto& tweens = engine::tween::TweenSystem::Of(GetWorld());
    auto sequence = tweens.Sequence();
    if (container != nullptr)
        sequence.Append(engine::tween::TweenLocalScale(tweens, *container, glm::vec3(scale), kPopTime)
                            .SetEase(engine::tween::Ease::OutBack, kPopOvershoot));
    // Joining runs the fade alongside the scaling instead of after it; without a container the
    // fade is the whole sequence.
    if (full != nullptr) sequence.Join(Extensions::DoFade(*full, alpha, kPopTime));
    _activateSequence = sequence.SetLink(*this);
}

}  // namespace Corvane::Pilfero::Game::UI
