#pragma once
/// Pulls particles into a point over their lifetime: each call puts every living particle on the
/// line from the target to where it is, at the fraction (remaining / start lifetime) of that
/// distance, so a particle reaches the target exactly as it dies. Call it once per frame after the
/// system has simulated (the system's own motion still acts between calls). Allocates nothing.

#include <glm/vec3.hpp>

namespace engine::render {

class ParticleSystem;

/// `worldTarget` is in world space; local-space systems are handled.
void PullParticlesTowards(ParticleSystem& system, const glm::vec3& worldTarget);

}  // namespace engine::render
