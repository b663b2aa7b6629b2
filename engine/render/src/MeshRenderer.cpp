/*
 * Ties a mesh, a material and a tint to a game object and enrols it in the RenderScene while
 * enabled. Changes to a static renderer mark the scene's static batches dirty, since those hold a
 * baked copy.
 */
#include "engine/render/MeshRenderer.hpp"
#include "engine/core/SystemJoin.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine::render {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), material_(std::move(material)) {}

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    NotifyStaticChange();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    NotifyStaticChange();
}

void MeshRenderer::SetTint(const Color& tint) {
    tint_ = tint;
    NotifyStaticChange();
}

void MeshRenderer::SetStatic(bool isStatic) {
    if (static_ == isStatic) return;
    static_ = isStatic;
    // Both directions need a rebuild. NotifyStaticChange would miss the switch to non-static, as
    // static_ is already false by then.
    if (scene_ != nullptr) scene_->MarkStaticBatchesDirty();
}

void MeshRenderer::NotifyStaticChange() {
    if (static_ && scene_ != nullptr) scene_->MarkStaticBatchesDirty();
}

Aabb MeshRenderer::WorldBounds() const {
    // Without a mesh the box is a default one.
    if (!mesh_) return Aabb{};
    return mesh_->Bounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::OnEnable() {
    if (RenderScene* scene = JoinSystem<RenderScene>(*this, "MeshRenderer", missingSystemReported_))
        scene->Add(*this);
}

void MeshRenderer::OnDisable() {
    if (scene_ != nullptr) scene_->Remove(*this);
}

}  // namespace engine::render
