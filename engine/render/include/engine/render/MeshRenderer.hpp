#pragma once
/// Draws a mesh with a shared material at its transform. Static renderers (ones that never move)
/// are merged per material into batches that cost one draw call each; the others are grouped by
/// material and mesh and drawn instanced.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/render/Bounds.hpp"

#include <memory>
#include <tuple>

namespace engine::render {

class Material;
class Mesh;
class RenderScene;

class MeshRenderer final : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_castShadows", &MeshRenderer::castShadows_),
                               engine::Field("_static", &MeshRenderer::static_),
                               engine::Field("_tint", &MeshRenderer::tint_));
    }

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// Multiplies this renderer's colours only (the material stays shared).
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint);

    /// Kept for content; no shadows are drawn.
    bool CastShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }

    /// A static renderer promises not to move; moving one rebuilds its batch (slow, but correct).
    bool IsStatic() const { return static_; }
    void SetStatic(bool isStatic);

    /// The mesh bounds in world space (empty without a mesh).
    Aabb WorldBounds() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesFrameCalls() const override { return false; }

  private:
    friend class RenderScene;
    void NotifyStaticChange();

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    Color tint_{};
    bool castShadows_ = true;
    bool static_ = false;
    RenderScene* scene_ = nullptr;
    bool missingSystemReported_ = false;
};

}  // namespace engine::render
