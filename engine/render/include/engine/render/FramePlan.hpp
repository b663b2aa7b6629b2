#pragma once
/// One frame, prepared on the CPU and ready for GL: per camera the opaque draws (grouped for
/// instancing), the transparent draws (back to front) and the particle billboards. Everything is
/// kept between frames so that a steady scene prepares its frame without allocating. The plan
/// points at meshes and materials that live at least until the frame is drawn.

#include "engine/core/Color.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraMath.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine::render {

class Material;
class Mesh;

/// Per-instance data of a mesh draw.
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 tint{1.0f};
};

/// Draws `instanceCount` copies of a mesh, taking their data from the plan's instance list.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

/// A range of the plan's particle quads (4 vertices each).
struct ParticleDraw {
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
    ParticleShape shape = ParticleShape::Disc;
};

struct TransparentDraw {
    float depth = 0.0f;       ///< distance along the camera's forward axis; larger is drawn first
    std::uint32_t order = 0;  ///< collection order; keeps equal depths stable from frame to frame
    bool isParticles = false;
    MeshDraw mesh;
    ParticleDraw particles;
};

struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

struct CameraPass {
    CameraView view{glm::vec3(0.0f), glm::quat(1, 0, 0, 0), CameraLens{}, glm::vec4(0, 0, 1, 1),
                    glm::vec2(1.0f)};
    CameraClear clear = CameraClear::SolidColor;
    Color background{};
    std::vector<MeshDraw> opaque;
    std::vector<TransparentDraw> transparent;
};

struct FramePlan {
    glm::vec2 screenSize{1.0f};
    glm::vec3 towardsLight{0.0f, 1.0f, 0.0f};
    /// Passes in draw order; only the first `passCount` are in use (the rest keep their memory).
    std::vector<CameraPass> passes;
    std::size_t passCount = 0;
    std::vector<InstanceData> instances;
    std::vector<ParticleVertex> particleVertices;

    std::span<const CameraPass> ActivePasses() const { return {passes.data(), passCount}; }
    /// Draw calls the scene passes will make (the UI and debug GUI come on top).
    std::size_t SceneDrawCalls() const;
};

}  // namespace engine::render
