/*
 * Draws live particles towards a world-space point, more strongly as their lifetime runs out,
 * after converting the point into the system's simulation space.
 */
#include "engine/render/ParticleAttraction.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>

namespace engine::render {

void PullParticlesTowards(ParticleSystem& system, const glm::vec3& worldTarget) {
    const glm::vec3 target = system.SimulationSpace() == ParticleSpace::World
                                 ? worldTarget
                                 : system.GetTransform().InverseTransformPoint(worldTarget);
    for (Particle& p : system.Particles()) {
        const float fraction =
            p.startLifetime > 0.0f ? std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f) : 0.0f;
        // The fraction is the part of the distance kept per call: with a quarter of its life left,
        // a particle covers three quarters of the way.
        p.position = target - (target - p.position) * fraction;
    }
}

}  // namespace engine::render
