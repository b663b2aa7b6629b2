#pragma once
/// Tweens of canvas values: a canvas group's opacity, a graphic's colour alpha and an element's
/// anchored position. Each runs on the world of the component it animates, targets that component
/// (for KillTarget) and is linked to its object, so it ends quietly when the object is destroyed.
/// Every one starts from the value found when the tween first updates.

#include "engine/tween/TweenHandle.hpp"

#include <glm/vec2.hpp>

namespace engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace Corvane::Extensions {

/// Fades the group's opacity to `endAlpha` over `duration` seconds [>= 0].
engine::tween::TweenHandle DoFade(engine::ui::CanvasGroup& group, float endAlpha, float duration);
/// Fades the alpha of the graphic's colour to `endAlpha`, keeping red, green and blue.
engine::tween::TweenHandle DoFade(engine::ui::Graphic& graphic, float endAlpha, float duration);
/// Moves the anchored position [canvas units] to `end`; no snapping to whole units.
engine::tween::TweenHandle DoAnchorPos(engine::ui::RectTransform& rect, glm::vec2 end, float duration);

}  // namespace Corvane::Extensions
