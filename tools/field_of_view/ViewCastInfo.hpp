#pragma once
// The two records a cone of vision works with while it traces its outline.

#include <glm/vec3.hpp>

namespace Corvane::Tools {

/// One ray of the cone.
struct ViewCastInfo {
    bool hit = false;       ///< the ray met an obstacle before its full reach
    glm::vec3 point{0.0f};  ///< where it stopped, world space
    float dst = 0.0f;       ///< from the apex to `point` [world units]
    float angle = 0.0f;     ///< world yaw of the ray [degrees]
};

/// The two sides of an obstacle's edge found between two rays; a side not found stays zero.
struct EdgeInfo {
    glm::vec3 pointA{0.0f};
    glm::vec3 pointB{0.0f};
};

}  // namespace Corvane::Tools
