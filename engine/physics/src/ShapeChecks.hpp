#pragma once
// Checks of authored shape dimensions: a bad value is logged with the object and field and
// replaced by a usable one.

#include "engine/physics/Collider.hpp"

namespace engine::detail {

/// Smallest length a shape is built with [world units].
inline constexpr float kMinShapeLength = 1e-3f;

/// `value` when finite and positive; otherwise logs and returns |value| (or kMinShapeLength).
float CheckedLength(float value, const Collider& collider, const char* className, const char* field);

}  // namespace engine::detail
