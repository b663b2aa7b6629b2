/*
 * Runs an endless back-and-forth tween on a RectTransform while the component is enabled. One
 * progress value going from 0 to 1 and back drives both position and scale, so the two stay in
 * step. Enabling resets the pose and starts the loop; disabling kills the loop and restores the
 * pose.
 */
#include "ui/components/UILoopMotion.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "extensions/TweenExtensions.hpp"

#include <algorithm>
#include <memory>

namespace Corvane::UI::Components {

bool UILoopMotion::IsPlaying() const {
    return Extensions::IsSafeActive(loop_);
}

void UILoopMotion::OnEnable() {
    auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return;
    // Captured on the first enable only, so later cycles keep returning to the same position and
    // offsets cannot add up.
    if (!hasRest_) {
        rest_ = rect->AnchoredPosition();
        hasRest_ = true;
    }
    rect->SetAnchoredPosition(rest_);
    rect->SetLocalScale(glm::vec3(1.0f));
    // The setter looks the handle up at each step, so a RectTransform that has gone is skipped.
    engine::Handle<engine::ui::RectTransform> target(rect);
    const glm::vec2 rest = rest_;
    const glm::vec2 offset = _offset;
    const float scale = _scale;
    // Getter and setter outlive this call, so they share the progress value through the pointer.
    auto t = std::make_shared<float>(0.0f);
    // The period is raised to at least 0.01 s, so a zero or negative field value still gives a
    // positive duration.
    loop_ = engine::tween::TweenSystem::Of(GetWorld())
                .To([t] { return *t; },
                    [t, target, rest, offset, scale](float v) {
                        *t = v;
                        if (auto* r = target.Get()) {
                            // With _offset (0, 10) and _scale 1.2, v = 0.5 gives rest + (0, 5) and
                            // scale 1.1.
                            r->SetAnchoredPosition(rest + offset * v);
                            r->SetLocalScale(
                                glm::vec3(1.0f + (scale - 1.0f) * v, 1.0f + (scale - 1.0f) * v, 1.0f));
                        }
                    },
                    1.0f, std::max(_period, 0.01f))
                .SetEase(engine::tween::Ease::InOutSine)
                .SetLoops(-1, engine::tween::LoopType::Yoyo)
                .SetLink(*this);
}

void UILoopMotion::OnDisable() {
    Extensions::SafeKill(loop_);
    // Without a captured rest position the element is left alone, as rest_ would still be its zero
    // default.
    if (auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>(); rect != nullptr && hasRest_) {
        rect->SetAnchoredPosition(rest_);
        rect->SetLocalScale(glm::vec3(1.0f));
    }
}

}  // namespace Corvane::UI::Components
