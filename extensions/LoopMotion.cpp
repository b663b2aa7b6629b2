/*
 * Drives position and scale from one endless back-and-forth tween that lives from OnEnable to
 * OnDisable. Both ends put the object back in its stored rest pose.
 */
#include "extensions/LoopMotion.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "extensions/TweenExtensions.hpp"

#include <algorithm>
#include <memory>

namespace Corvane::Extensions {

bool LoopMotion::IsPlaying() const {
    return IsSafeActive(loop_);
}

void LoopMotion::OnEnable() {
    engine::Transform& transform = GetTransform();
    // Captured on the first enable only, so later runs start from the same pose and offsets don't
    // add up.
    if (!hasRest_) {
        rest_ = transform.LocalPosition();
        restScale_ = transform.LocalScale();
        hasRest_ = true;
    }
    transform.SetLocalPosition(rest_);
    transform.SetLocalScale(restScale_);
    engine::Handle<engine::Transform> target(&transform);
    const glm::vec3 rest = rest_;
    const glm::vec3 restScale = restScale_;
    // Copied into the tween, so edits to the fields take effect at the next enable.
    const glm::vec3 offset = _offset;
    const float scale = _scale;
    auto t = std::make_shared<float>(0.0f);
    loop_ = engine::tween::TweenSystem::Of(GetWorld())
                .To([t] { return *t; },
                    [t, target, rest, restScale, offset, scale](float v) {
                        *t = v;
                        if (auto* tr = target.Get()) {
                            tr->SetLocalPosition(rest + offset * v);
                            // With `scale` 1.2, v = 0.5 gives a factor of 1.1.
                            tr->SetLocalScale(restScale * (1.0f + (scale - 1.0f) * v));
                        }
                    },
                    1.0f, std::max(_period, 0.01f))
                .SetEase(engine::tween::Ease::InOutSine)
                .SetLoops(-1, engine::tween::LoopType::Yoyo)
                .SetLink(*this);
}

void LoopMotion::OnDisable() {
    // Killed before the pose is restored, so the loop cannot write over it.
    SafeKill(loop_);
    if (!hasRest_) return;
    GetTransform().SetLocalPosition(rest_);
    GetTransform().SetLocalScale(restScale_);
}

}  // namespace Corvane::Extensions
