#include "MassProperties.hpp"

#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

MassProperties ComputeMassProperties(std::span<const MassPart> parts, float mass) {
    float totalVolume = 0.0f;
    for (const MassPart& p : parts) totalVolume += p.volume;
    MassProperties result;
    if (parts.empty()) {
        const float ball = 0.4f * mass * 0.25f;  // solid ball of radius 0.5
        result.inertia = btVector3(ball, ball, ball);
        return result;
    }
    // Parts without volume (all of them, or none) share the mass equally.
    auto partMass = [&](const MassPart& p) {
        return totalVolume > 0.0f ? mass * p.volume / totalVolume : mass / static_cast<float>(parts.size());
    };

    glm::vec3 center(0.0f);
    for (const MassPart& p : parts) center += partMass(p) * p.pose.position;
    center /= mass;

    glm::mat3 tensor(0.0f);
    for (const MassPart& p : parts) {
        const float m = partMass(p);
        btVector3 local(0, 0, 0);
        if (m > 0.0f) p.shape->calculateLocalInertia(m, local);
        const glm::mat3 r = glm::mat3_cast(p.pose.rotation);
        const glm::mat3 principal(glm::vec3(local.x(), 0, 0), glm::vec3(0, local.y(), 0),
                                  glm::vec3(0, 0, local.z()));
        const glm::vec3 d = p.pose.position - center;
        // Rotated part inertia plus the parallel-axis term m (|d|^2 I - d d^T).
        tensor += r * principal * glm::transpose(r) +
                  m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
    }
    result.centerOfMass = center;
    result.inertia = btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
    return result;
}

}  // namespace engine::detail
