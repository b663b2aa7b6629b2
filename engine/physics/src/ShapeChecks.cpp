/*
 * Turns an authored length into one no smaller than kMinShapeLength; a tiny positive value is
 * raised without a log.
 */
#include "ShapeChecks.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

#include <algorithm>
#include <cmath>

namespace engine::detail {

float CheckedLength(float value, const Collider& collider, const char* className, const char* field) {
    if (std::isfinite(value) && value > 0.0f) return std::max(value, kMinShapeLength);
    // NaN and infinity have no usable magnitude: -2 becomes 2, infinity becomes 0.001.
    const float used = std::isfinite(value) ? std::max(std::abs(value), kMinShapeLength) : kMinShapeLength;
    log::Error(className, "BuildShape", "{}: {} = {} must be a positive length; using {}",
               collider.GetGameObject().Name(), field, value, used);
    return used;
}

}  // namespace engine::detail
