/*
 * Builds tweens that share one shape: a handle to the component is captured by a getter and a
 * setter, the tween system of the component's world runs them, and the component and its object
 * become target and link. To add another, keep all of these steps, since the link is what ends the
 * tween with its object.
 */
#include "extensions/UITweenExtensions.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Corvane::Extensions {

using engine::Handle;
using engine::tween::TweenHandle;
using engine::tween::TweenSystem;

// The getters and setters hold handles, not references: the link ends the tween once the object
// is destroyed, and until then a handle costs one check per update.

TweenHandle DoFade(engine::ui::CanvasGroup& group, float endAlpha, float duration) {
    Handle<engine::ui::CanvasGroup> target(group);
    // If the group is gone, the getter answers 0 and the setter does nothing, so neither lambda
    // follows a null pointer.
    return TweenSystem::Of(group.GetWorld())
        .To([target] { return target ? target->Alpha() : 0.0f; },
            [target](float alpha) {
                if (auto* g = target.Get()) g->SetAlpha(alpha);
            },
            endAlpha, duration)
        .SetTarget(&group)
        .SetLink(group.GetGameObject());
}

TweenHandle DoFade(engine::ui::Graphic& graphic, float endAlpha, float duration) {
    Handle<engine::ui::Graphic> target(graphic);
    // Just the alpha passes through the tween, so a change of red, green or blue made elsewhere
    // meanwhile isn't overwritten by a stored colour.
    return TweenSystem::Of(graphic.GetWorld())
        .To([target] { return target ? target->GetColor().a : 0.0f; },
            [target](float alpha) {
                if (auto* g = target.Get()) g->SetAlpha(alpha);
            },
            endAlpha, duration)
        .SetTarget(&graphic)
        .SetLink(graphic.GetGameObject());
}

TweenHandle DoAnchorPos(engine::ui::RectTransform& rect, glm::vec2 end, float duration) {
    Handle<engine::ui::RectTransform> target(rect);
    return TweenSystem::Of(rect.GetWorld())
        .To([target] { return target ? target->AnchoredPosition() : glm::vec2(0.0f); },
            [target](glm::vec2 position) {
                if (auto* r = target.Get()) r->SetAnchoredPosition(position);
            },
            end, duration)
        .SetTarget(&rect)
        .SetLink(rect.GetGameObject());
}

}  // namespace Corvane::Extensions
