#pragma once
/// Turns a RenderScene into a FramePlan: cameras by depth, static batches, dynamic renderers
/// culled against each camera's frustum and grouped by (material, mesh) for instancing,
/// transparent renderers and particle systems sorted back to front, neighbouring transparent
/// meshes rebuilt every frame merged (DynamicBatcher). No GL; no allocation once the scene is
/// steady.

#include "engine/render/DynamicBatcher.hpp"
#include "engine/render/FramePlan.hpp"

#include <glm/vec2.hpp>

#include <vector>

namespace engine::render {

class RenderScene;
class MeshRenderer;

class FramePlanner {
  public:
    /// Prepares the frame for a screen of `screenSize` pixels, which becomes the world's screen
    /// (so the cameras' conversions match what is drawn).
    const FramePlan& Prepare(RenderScene& scene, const glm::vec2& screenSize);
    const FramePlan& Plan() const { return plan_; }

  private:
    struct OpaqueItem {
        const Material* material;
        const Mesh* mesh;
        const MeshRenderer* renderer;
    };
    void PreparePass(const RenderScene& scene, const Camera& camera, CameraPass& pass);

    FramePlan plan_;
    std::vector<const Camera*> cameras_;
    std::vector<OpaqueItem> opaqueItems_;
    DynamicBatcher dynamicBatcher_;
};

}  // namespace engine::render
