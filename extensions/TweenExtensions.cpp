/*
 * Guards a tween handle by asking whether it is active before a kill is passed on.
 */
#include "extensions/TweenExtensions.hpp"

namespace Corvane::Extensions {

bool SafeKill(const engine::tween::TweenRef& tween, bool complete) {
    if (!tween.IsActive()) return false;
    return tween.Kill(complete);
}

bool IsSafeActive(const engine::tween::TweenRef& tween) {
    return tween.IsActive();
}

}  // namespace Corvane::Extensions
