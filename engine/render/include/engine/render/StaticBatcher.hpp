#pragma once
/// Merges the static mesh renderers of a scene into one world-space mesh per (material, layer),
/// so a static level costs one draw call per material. The merge is redone only when the set of static
/// renderers changes or one of them moves or has its mesh edited.

#include "engine/render/Bounds.hpp"
#include "engine/render/Mesh.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine::render {

class Material;
class MeshRenderer;

struct StaticBatch {
    std::shared_ptr<Material> material;
    int layer = 0;
    Mesh mesh{"Static Batch"};  ///< world space; vertex colours carry each renderer's tint
};

class StaticBatcher {
  public:
    /// Rebuilds the batches when needed; true when it did.
    bool Update(std::span<MeshRenderer* const> renderers);
    void MarkDirty() { dirty_ = true; }
    std::span<const std::unique_ptr<StaticBatch>> Batches() const { return batches_; }
    /// Bumped by every rebuild.
    std::uint64_t Generation() const { return generation_; }
    /// Renderers merged into the current batches.
    std::size_t MemberCount() const { return members_.size(); }

  private:
    struct Member {
        const MeshRenderer* renderer;
        std::uint64_t transformVersion;
        std::uint64_t meshVersion;
        int layer;
    };
    bool MembersChanged() const;
    void Rebuild(std::span<MeshRenderer* const> renderers);

    std::vector<Member> members_;
    std::vector<std::unique_ptr<StaticBatch>> batches_;
    std::uint64_t generation_ = 0;
    bool dirty_ = true;
};

/// True when the renderer takes part in static batching right now.
bool IsBatchable(const MeshRenderer& renderer);

}  // namespace engine::render
