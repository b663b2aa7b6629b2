#pragma once
/// Merges runs of transparent draws that sort next to each other, share a material and draw small
/// meshes rebuilt every frame (vision cones), into one world-space mesh per run, so such a run costs
/// one draw call. Blending follows the order of the triangles inside a draw, so the merged draw
/// blends exactly as the separate draws did; the meshes are rebuilt anyway, so merging them adds no
/// upload. The merged meshes are kept and rebuilt in place, so a steady scene allocates nothing.

#include "engine/render/FramePlan.hpp"
#include "engine/render/Mesh.hpp"

#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::render {

class DynamicBatcher {
  public:
    /// [vertices] larger meshes are drawn on their own.
    static constexpr std::size_t kMaxVertices = 2048;

    /// Before the frame's passes: every merged mesh may be reused.
    void BeginFrame() { used_ = 0; }
    /// Merges the runs in `pass.transparent` (already sorted back to front), adding the merged
    /// draws' instances to `instances`.
    void Merge(CameraPass& pass, std::vector<InstanceData>& instances);
    /// Merged draws made in this frame so far.
    std::size_t UsedCount() const { return used_; }

  private:
    bool Mergeable(const TransparentDraw& draw) const;
    /// Writes draws [first, last) into the next merged mesh; returns it.
    const Mesh& Build(const std::vector<TransparentDraw>& draws, std::size_t first, std::size_t last,
                      const std::vector<InstanceData>& instances);

    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::size_t used_ = 0;
    std::vector<glm::vec3> normals_;
};

}  // namespace engine::render
