/*
 * Collects vertices and triangles into the mesh given to Begin, which must come first because the
 * other methods write through mesh_. Active effects may recolour each vertex as it is added, and
 * triangles are grouped into runs that share a texture.
 */
#include "engine/ui/MeshWriter.hpp"

#include "engine/ui/MeshEffect.hpp"

namespace engine::ui {

void MeshWriter::Begin(GraphicMesh& target, const Rect& localRect, const std::vector<MeshEffect*>& effects,
                       float pixelScale) {
    mesh_ = &target;
    mesh_->Clear();
    rect_ = localRect;
    pixelScale_ = pixelScale;
    texture_.reset();
    effectCount_ = 0;
    for (const MeshEffect* effect : effects) {
        // The effect list has a fixed capacity; active effects past it are ignored.
        if (effectCount_ == effects_.size()) break;
        if (effect->IsActiveAndEnabled()) effects_[effectCount_++] = effect;
    }
}

std::uint32_t MeshWriter::AddVertex(glm::vec2 local, glm::vec2 uv, const glm::vec4& color) {
    glm::vec4 c = color;
    if (effectCount_ > 0) {
        // A side of zero length is divided by 1 instead, which keeps the normalized position
        // finite.
        const glm::vec2 size(rect_.size.x != 0.0f ? rect_.size.x : 1.0f,
                             rect_.size.y != 0.0f ? rect_.size.y : 1.0f);
        const glm::vec2 normalized = (local - rect_.min) / size;
        for (std::size_t i = 0; i < effectCount_; ++i) effects_[i]->ModifyColor(normalized, c);
    }
    mesh_->vertices.push_back({local, uv, c});
    return static_cast<std::uint32_t>(mesh_->vertices.size() - 1);
}

void MeshWriter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A new run starts only when the texture differs from the last run's, so neighbouring quads
    // with one texture share a run.
    if (mesh_->runs.empty() || mesh_->runs.back().texture != texture_) mesh_->runs.push_back({texture_, 0});
    mesh_->indices.push_back(a);
    mesh_->indices.push_back(b);
    mesh_->indices.push_back(c);
    mesh_->runs.back().indexCount += 3;
}

void MeshWriter::AddQuad(const Rect& local, const glm::vec4& uv, const glm::vec4& color) {
    const glm::vec2 lo = local.min;
    const glm::vec2 hi = local.Max();
    // Local y grows upwards while v0 is the sprite's top, so the low corners take uv.w and the
    // high ones uv.y.
    const std::uint32_t bl = AddVertex(lo, {uv.x, uv.w}, color);
    const std::uint32_t tl = AddVertex({lo.x, hi.y}, {uv.x, uv.y}, color);
    const std::uint32_t tr = AddVertex(hi, {uv.z, uv.y}, color);
    const std::uint32_t br = AddVertex({hi.x, lo.y}, {uv.z, uv.w}, color);
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

}  // namespace engine::ui
