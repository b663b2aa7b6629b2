/*
 * Streams a UI draw list to the GPU and draws it with as few calls as its order allows. Draw
 * checks the indices, then Prepare picks a texture for each command through Bind and rewrites the
 * UVs of those that landed in the atlas. The staged vertices are uploaded, and neighbouring
 * commands with equal texture and scissor box are merged while drawing. Bind falls back to
 * TextureFor, which keeps separate textures by source id, for sources the atlas does not take.
 * Both caches use the caller's frame number to tell what is in use, so it has to advance from
 * frame to frame.
 */
#include "UiPass.hpp"

#include "GlOffset.hpp"
#include "Shaders.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/DrawList.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Whole-pixel box in GL's terms; compared by value to decide whether two commands can share a draw
// call.
struct Scissor {
    GLint x, y;
    GLsizei w, h;
    bool operator==(const Scissor&) const = default;
};

/// A clip rectangle (top-left origin, y down) as a GL scissor box (bottom-left origin).
Scissor ToScissor(const glm::vec4& clip, const glm::ivec2& size) {
    // Edges round outwards so that partly covered pixels are kept. On an 800 x 600 target, clip
    // (10.4, 20.6, 30, 40) spans x 10 to 41 and y 20 to 61, giving the box x 10, y 539, width 31,
    // height 41.
    const float x0 = std::clamp(std::floor(clip.x), 0.0f, static_cast<float>(size.x));
    const float y0 = std::clamp(std::floor(clip.y), 0.0f, static_cast<float>(size.y));
    // The lower bound x0 keeps the width from going negative: a clip wholly to the right of the
    // screen ends with x0 = x1 and a width of 0.
    const float x1 = std::clamp(std::ceil(clip.x + std::max(0.0f, clip.z)), x0, static_cast<float>(size.x));
    const float y1 = std::clamp(std::ceil(clip.y + std::max(0.0f, clip.w)), y0, static_cast<float>(size.y));
    return Scissor{static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(size.y) - y1),
                   static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0)};
}

}  // namespace

UiPass::UiPass(GlApi api) {
    program_ = ShaderProgram::Build(api, "ui", shaders::kUiVertex, shaders::kUiFragment);
    // Without a program no GL objects are made; IsReady reports false and Draw returns 0.
    if (!program_) return;
    projectionLocation_ = program_->Uniform("uProjection");
    textureLocation_ = program_->Uniform("uTexture");
    vao_ = GlVertexArray::Create();
    vertices_ = GlBuffer::Create();
    indices_ = GlBuffer::Create();
    // The vertex array records the index buffer binding and, through each attribute pointer call,
    // the vertex buffer bound at that time. It must therefore be bound before both buffers.
    glBindVertexArray(vao_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Get());
    glEnableVertexAttribArray(shaders::kPosition);
    glEnableVertexAttribArray(shaders::kNormal);
    glEnableVertexAttribArray(shaders::kColor);
    glVertexAttribPointer(shaders::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(ui::UiVertex),
                          GlOffset(offsetof(ui::UiVertex, position)));
    glVertexAttribPointer(shaders::kNormal, 2, GL_FLOAT, GL_FALSE, sizeof(ui::UiVertex),
                          GlOffset(offsetof(ui::UiVertex, uv)));
    glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, sizeof(ui::UiVertex),
                          GlOffset(offsetof(ui::UiVertex, color)));
    // Unbound so that later index buffer bindings made elsewhere do not change this vertex array.
    glBindVertexArray(0);

    white_ = GlTexture::Create();
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // There is a single level, so a filter without mipmaps is required for the texture to be
    // complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    atlas_.emplace();
}

// Gives a source a texture of its own, cached by id and uploaded again when its version or filter
// changes. The returned name still belongs to this pass, and Evict may release it later.
GLuint UiPass::TextureFor(const ui::TextureSource* source, std::uint64_t frame) {
    if (source == nullptr) return white_.Get();
    auto [it, inserted] = textures_.try_emplace(source->id);
    UiTexture& t = it->second;
    t.lastUsedFrame = frame;
    // A new entry starts with version 0 and linear set, which can match the source by chance, so
    // `inserted` has to rule it out.
    if (!inserted && t.version == source->version && t.linear == source->linearFilter) return t.texture.Get();

    // Clamped before the cast so that a negative size cannot become a huge product.
    const std::size_t expected = static_cast<std::size_t>(std::max(0, source->width)) *
                                 static_cast<std::size_t>(std::max(0, source->height)) * 4;
    if (source->width <= 0 || source->height <= 0 || source->rgba.size() != expected) {
        if (inserted || t.version != source->version)
            log::Error("UiPass", "TextureFor", "texture {} version {}: {} x {} with {} bytes; drawn white",
                       source->id, source->version, source->width, source->height, source->rgba.size());
        t.version = source->version;
        t.linear = source->linearFilter;
        t.texture.Reset();
        return white_.Get();
    }
    // An existing texture object is reused: glTexImage2D below redefines its storage, so a source
    // may change size between versions.
    if (!t.texture) t.texture = GlTexture::Create();
    glBindTexture(GL_TEXTURE_2D, t.texture.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width, source->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source->rgba.data());
    const GLint filter = source->linearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.version = source->version;
    t.linear = source->linearFilter;
    return t.texture.Get();
}

// Chooses the texture and UV mapping for one command. `startedOver` is only ever set to true here,
// so the caller clears it before each round.
UiPass::Binding UiPass::Bind(const ui::TextureSource* source, std::uint64_t frame, bool& startedOver) {
    if (!atlas_) return Binding{TextureFor(source, frame), false, {}};
    if (source != nullptr && atlas_->Accepts(*source)) {
        AtlasRegion region;
        switch (atlas_->Place(*source, frame, region)) {
            case UiAtlas::Placed::StartedOver:
                // This command's own region is valid, but those returned earlier in the round no
                // longer are.
                startedOver = true;
                [[fallthrough]];
            case UiAtlas::Placed::InAtlas:
                return Binding{atlas_->Texture(), true, region};
            case UiAtlas::Placed::DoesNotFit:
                break;
        }
    }
    // Reached by untextured commands, by sources the atlas refuses and by those it has no room
    // for.
    const GLuint own = TextureFor(source, frame);
    // Untextured triangles, and textures drawn white because their pixels are wrong, use the
    // atlas's white block so they merge with their neighbours.
    if (own == white_.Get()) return Binding{atlas_->Texture(), true, atlas_->White()};
    return Binding{own, false, {}};
}

void UiPass::Prepare(const ui::DrawList& list, std::uint64_t frame) {
    bindings_.resize(list.commands.size());
    // When the atlas has to start over, the regions bound before are stale: bind again from the
    // first command (the second round only adds to an atlas that holds nothing but this frame's
    // textures, so it cannot start over once more).
    for (int round = 0; round < 2; ++round) {
        bool startedOver = false;
        for (std::size_t i = 0; i < list.commands.size() && !startedOver; ++i)
            bindings_[i] = Bind(list.commands[i].texture, frame, startedOver);
        if (!startedOver) break;
    }
    // A copy, since the caller's list is const. Vertices outside the atlas commands keep their
    // original UVs.
    staged_.assign(list.vertices.begin(), list.vertices.end());
    const auto indexTotal = static_cast<std::uint32_t>(list.indices.size());
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        if (!bindings_[i].inAtlas) continue;
        const ui::UiDrawCommand& command = list.commands[i];
        // Ranges reaching past the index list are cut to its end; with 12 indices, a command
        // starting at 6 with count 12 covers 6 to 11.
        const std::uint32_t first = std::min(command.firstIndex, indexTotal);
        const std::uint32_t end = std::min(first + command.indexCount, indexTotal);
        for (std::uint32_t k = first; k < end; ++k) {
            const std::uint32_t v = list.indices[k];
            // Reads the UV from the untouched list, not from `staged_`. A vertex shared by two
            // triangles of a quad is visited twice, and mapping the staged value would apply the
            // region twice.
            staged_[v].uv = bindings_[i].region.Apply(list.vertices[v].uv);
        }
    }
}

std::size_t UiPass::Draw(const ui::DrawList& list, const glm::ivec2& size, std::uint64_t frame) {
    if (!program_ || list.commands.empty() || list.vertices.empty() || size.x <= 0 || size.y <= 0) return 0;
    const auto vertexCount = static_cast<std::uint32_t>(list.vertices.size());
    // Has to come before Prepare, which uses the indices to address `staged_` without a check of
    // its own.
    if (std::any_of(list.indices.begin(), list.indices.end(),
                    [&](std::uint32_t i) { return i >= vertexCount; })) {
        log::Error("UiPass", "Draw", "draw list has an index beyond its {} vertices; UI not drawn",
                   vertexCount);
        return 0;
    }
    Prepare(list, frame);
    glBindVertexArray(vao_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Get());
    // Orphan and refill: the driver hands out fresh storage instead of waiting for the last frame.
    const std::size_t vertexBytes = list.vertices.size() * sizeof(ui::UiVertex);
    const std::size_t indexBytes = list.indices.size() * sizeof(std::uint32_t);
    // Capacities only grow, so the buffers keep the size of the largest list drawn so far instead
    // of being resized from frame to frame.
    vertexCapacity_ = std::max(vertexCapacity_, vertexBytes);
    indexCapacity_ = std::max(indexCapacity_, indexBytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), staged_.data());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), list.indices.data());

    glViewport(0, 0, size.x, size.y);
    // Commands are painted in list order, later ones on top, so neither depth nor facing may
    // reject a triangle.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that drawing over an opaque target leaves it opaque: source
    // alpha 0.5 over 1 gives 0.5 + 0.5 = 1, whereas the colour factors would give 0.25 + 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program_->Use();
    // Bottom is the height and top is 0, which puts the origin at the top-left with y pointing
    // down.
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(size.x), static_cast<float>(size.y), 0.0f, -1.0f, 1.0f);
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(textureLocation_, 0);
    glActiveTexture(GL_TEXTURE0);

    std::size_t calls = 0;
    const auto indexTotal = static_cast<std::uint32_t>(list.indices.size());
    // No increment in the loop header: `i` jumps to the first command that was not merged.
    for (std::size_t i = 0; i < list.commands.size();) {
        const ui::UiDrawCommand& head = list.commands[i];
        const GLuint texture = bindings_[i].texture;
        const Scissor scissor = ToScissor(head.clipRect, size);
        const std::uint32_t first = std::min(head.firstIndex, indexTotal);
        std::uint32_t end = std::min(first + head.indexCount, indexTotal);
        // Merge followers that continue the same index range with the same bound texture and clip.
        std::size_t j = i + 1;
        for (; j < list.commands.size(); ++j) {
            const ui::UiDrawCommand& next = list.commands[j];
            // Just direct neighbours are merged, which preserves the painting order. Commands with
            // indices 0 to 5 and 6 to 17 become one call of 18 indices. Boxes are compared after
            // rounding, so clips differing by a fraction of a pixel can still merge.
            if (bindings_[j].texture != texture || next.firstIndex != end ||
                !(ToScissor(next.clipRect, size) == scissor))
                break;
            end = std::min(next.firstIndex + next.indexCount, indexTotal);
        }
        i = j;
        // Empty ranges and clips that cover no pixel cost no call. `i` has already moved on, so
        // skipping cannot loop forever.
        if (end <= first || scissor.w <= 0 || scissor.h <= 0) continue;
        glBindTexture(GL_TEXTURE_2D, texture);
        glScissor(scissor.x, scissor.y, scissor.w, scissor.h);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       GlOffset(first * sizeof(std::uint32_t)));
        ++calls;
    }
    // Left enabled, the last box would also cut later draws and clears. Blending stays on and
    // depth testing and culling stay off, so the next pass must set what it needs.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return calls;
}

// Ages the atlas slots and the separate textures by the same rule; an evicted source is uploaded
// again when next drawn.
void UiPass::Evict(std::uint64_t frame, std::uint64_t maxAge) {
    if (atlas_) atlas_->Evict(frame, maxAge);
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame > it->second.lastUsedFrame + maxAge)
            it = textures_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine::render
