/*
 * Makes tweens that move or scale a Transform. Each function pairs a getter with its setter and
 * passes them to Bound, which creates the tween and ties it to the transform.
 */
#include "engine/tween/TransformTweens.hpp"

#include "engine/core/Transform.hpp"

namespace engine::tween {

namespace {
// The transform is both the target, an address that KillMatching can search for, and the link,
// through which Update ends the tween uncompleted once the object is gone.
template <class Getter, class Setter>
TweenHandle Bound(TweenSystem& tweens, Transform& transform, Getter getter, Setter setter,
                  const glm::vec3& end, float duration) {
    return tweens.To(getter, setter, end, duration).SetTarget(&transform).SetLink(transform);
}
}  // namespace

TweenHandle TweenLocalPosition(TweenSystem& tweens, Transform& transform, const glm::vec3& end,
                               float duration) {
    // The lambdas run after this function has returned, so they capture a pointer by value.
    Transform* t = &transform;
    return Bound(
        tweens, transform, [t] { return t->LocalPosition(); },
        [t](const glm::vec3& p) { t->SetLocalPosition(p); }, end, duration);
}

TweenHandle TweenPosition(TweenSystem& tweens, Transform& transform, const glm::vec3& end, float duration) {
    Transform* t = &transform;
    return Bound(
        tweens, transform, [t] { return t->Position(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, end,
        duration);
}

TweenHandle TweenLocalScale(TweenSystem& tweens, Transform& transform, const glm::vec3& end, float duration) {
    Transform* t = &transform;
    return Bound(
        tweens, transform, [t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); },
        end, duration);
}

}  // namespace engine::tween
