#pragma once
/// Merges transparent draws that share a material and draw small meshes rebuilt every frame (vision
/// cones) into one world-space mesh, so they cost one draw call. A draw joins an earlier one of its
/// kind only when it does not overlap on screen any draw it would move ahead of; blending follows
/// the order of the triangles inside a draw, so the merged draw blends exactly as the separate draws
/// did. The meshes are rebuilt anyway, so merging them adds no upload. The merged meshes and the
/// working lists are kept, so a steady scene allocates nothing.

#include "engine/render/FramePlan.hpp"
#include "engine/render/Mesh.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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
    /// Merges in `pass.transparent` (already sorted back to front), adding the merged draws'
    /// instances to `instances`.
    void Merge(CameraPass& pass, std::vector<InstanceData>& instances);
    /// [draws] how far ahead a merge looks for partners.
    static constexpr std::size_t kWindow = 64;
    /// Merged draws made in this frame so far.
    std::size_t UsedCount() const { return used_; }

  private:
    bool Mergeable(const TransparentDraw& draw) const;
    /// The draw's box on screen [normalised device coordinates: x0, y0, x1, y1]; everything when
    /// it cannot be told (particles, a box reaching behind the camera).
    glm::vec4 ScreenBox(const TransparentDraw& draw, const glm::mat4& viewProjection,
                        const std::vector<InstanceData>& instances) const;
    /// Writes the draws `members_` names into the next merged mesh; returns it.
    const Mesh& Build(const std::vector<TransparentDraw>& draws, const std::vector<InstanceData>& instances);

    struct Room {
        std::size_t vertices = 0;
        std::size_t indices = 0;
    };
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<Room> rooms_;  // what each merged mesh has reserved
    std::vector<glm::vec4> boxes_;
    std::vector<bool> taken_;
    std::vector<std::size_t> members_;
    std::vector<std::size_t> passed_;  // draws a joining member would move ahead of
    std::vector<TransparentDraw> merged_;
    std::size_t used_ = 0;
    std::vector<glm::vec3> normals_;
};

}  // namespace engine::render
