/*
 * Collects the vertices, indices and draw commands of UI elements, converting element units to
 * screen space on the way. Begin sets the transform, clip, colour multiplier and effects that the
 * following Add calls use. It leaves the collected lists alone, so successive elements append to
 * the same mesh and can share draw commands.
 */
#include "engine/ui/MeshWriter.hpp"

#include "engine/ui/MeshEffect.hpp"

namespace engine::ui {

void MeshWriter::Begin(const Affine2& screenFromLocal, const Rect& localRect, const glm::vec4& multiplier,
                       const glm::vec4& clip, const std::vector<MeshEffect*>& effects, float pixelScale) {
    screenFromLocal_ = screenFromLocal;
    rect_ = localRect;
    multiplier_ = multiplier;
    clip_ = clip;
    pixelScale_ = pixelScale;
    // The previous element's texture must not carry over.
    texture_.reset();
    effectCount_ = 0;
    for (const MeshEffect* effect : effects) {
        // The effect array has a fixed size; active effects beyond it are left out.
        if (effectCount_ == effects_.size()) break;
        if (effect->IsActiveAndEnabled()) effects_[effectCount_++] = effect;
    }
}

std::uint32_t MeshWriter::AddVertex(glm::vec2 local, glm::vec2 uv, const glm::vec4& color) {
    glm::vec4 c = color;
    if (effectCount_ > 0) {
        // A zero extent is replaced by 1 to avoid dividing by zero.
        const glm::vec2 size(rect_.size.x != 0.0f ? rect_.size.x : 1.0f,
                             rect_.size.y != 0.0f ? rect_.size.y : 1.0f);
        const glm::vec2 normalized = (local - rect_.min) / size;
        for (std::size_t i = 0; i < effectCount_; ++i) effects_[i]->ModifyColor(normalized, c);
    }
    // The multiplier comes after the effects, which therefore see the unmultiplied colour.
    list_.vertices.push_back({screenFromLocal_.Apply(local), uv, c * multiplier_});
    return static_cast<std::uint32_t>(list_.vertices.size() - 1);
}

void MeshWriter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const TextureSource* texture = texture_.get();
    const auto indexCount = static_cast<std::uint32_t>(list_.indices.size());
    // Extends the last command only if texture and clip match and its index range ends exactly
    // where the new indices begin.
    if (list_.commands.empty() || list_.commands.back().texture != texture ||
        list_.commands.back().clipRect != clip_ ||
        list_.commands.back().firstIndex + list_.commands.back().indexCount != indexCount) {
        list_.commands.push_back({texture, indexCount, 0, clip_});
        // Commands hold raw pointers; this reference keeps the texture alive for them.
        keepAlive_.push_back(texture_);
    }
    list_.indices.push_back(a);
    list_.indices.push_back(b);
    list_.indices.push_back(c);
    list_.commands.back().indexCount += 3;
}

void MeshWriter::AddQuad(const Rect& local, const glm::vec4& uv, const glm::vec4& color) {
    const glm::vec2 lo = local.min;
    const glm::vec2 hi = local.Max();
    // The bottom edge takes uv.w and the top edge uv.y, since v grows downwards while local y
    // grows upwards.
    const std::uint32_t bl = AddVertex(lo, {uv.x, uv.w}, color);
    const std::uint32_t tl = AddVertex({lo.x, hi.y}, {uv.x, uv.y}, color);
    const std::uint32_t tr = AddVertex(hi, {uv.z, uv.y}, color);
    const std::uint32_t br = AddVertex({hi.x, lo.y}, {uv.z, uv.w}, color);
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

}  // namespace engine::ui
