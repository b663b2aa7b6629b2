#pragma once
/// Blending a colour property of a material ("_BaseColor", "_SColor", ...) to a new colour with
/// the tween system's default easing. The level colour themes join two of these (main and shadow
/// colour) in one sequence. A material is shared by every renderer that uses it, so they all change.

#include "engine/core/Color.hpp"
#include "engine/tween/TweenHandle.hpp"

#include <memory>

namespace engine::render {
class Material;
}
namespace engine::tween {
class TweenSystem;
}

namespace Corvane::Extensions {

/// Blends from the material's current colour of `propertyId` (Material::PropertyId) to
/// `endValue` over `duration` seconds [>= 0]. An empty handle when `material` is null.
engine::tween::TweenHandle TweenColor(engine::tween::TweenSystem& tweens,
                                      const std::shared_ptr<engine::render::Material>& material,
                                      int propertyId, const engine::Color& endValue, float duration);

/// Writes `currentValue` into the property at once, then blends to `endValue`, writing the colour
/// on every update and at the end. The tween holds the material weakly: once every owner has let
/// it go the tween runs on without effect.
engine::tween::TweenHandle TweenColor(engine::tween::TweenSystem& tweens,
                                      const std::shared_ptr<engine::render::Material>& material,
                                      int propertyId, const engine::Color& currentValue,
                                      const engine::Color& endValue, float duration);

/// The same on the tween system of the thread's current world; an empty handle (logged) when there
/// is no world.
engine::tween::TweenHandle TweenColor(const std::shared_ptr<engine::render::Material>& material,
                                      int propertyId, const engine::Color& endValue, float duration);
engine::tween::TweenHandle TweenColor(const std::shared_ptr<engine::render::Material>& material,
                                      int propertyId, const engine::Color& currentValue,
                                      const engine::Color& endValue, float duration);

}  // namespace Corvane::Extensions
