/*
 * Packs many small RGBA images into one square GL texture. Place is the main entry: it looks a
 * source up by id, lets Allocate reserve space in a row if it is new, and lets Upload copy the
 * pixels when they are new or their version changed. Rows only grow, so space is reclaimed solely
 * by StartOver, which empties everything and puts the white block back first. The frame number
 * stamped on each slot tells Place and Evict what is still in use.
 */
#include "UiAtlas.hpp"

#include "engine/ui/DrawList.hpp"

#include <algorithm>
#include <cstring>

namespace engine::render {

namespace {

constexpr int kWhiteSize = 4;

}  // namespace

UiAtlas::UiAtlas(int size) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    // The inner max keeps the upper bound at 64 or more, as std::clamp needs. With a limit of 1024
    // a request for 2048 gives 1024.
    size_ = std::clamp(size, 64, std::max(64, static_cast<int>(limit)));
    texture_ = GlTexture::Create();
    glBindTexture(GL_TEXTURE_2D, texture_.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_, size_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minification filter needs mipmaps, and just level 0 is defined here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    StartOver();
}

AtlasRegion UiAtlas::White() const {
    // The middle of the block: its texels and their neighbours within half a texel are all white.
    const glm::vec2 centre = glm::vec2(white_.at) + glm::vec2(static_cast<float>(kWhiteSize) * 0.5f);
    return AtlasRegion{centre / static_cast<float>(size_), glm::vec2(0.0f)};
}

AtlasRegion UiAtlas::RegionOf(const Slot& slot) const {
    const float s = static_cast<float>(size_);
    return AtlasRegion{glm::vec2(slot.at) / s, glm::vec2(slot.size) / s};
}

bool UiAtlas::Accepts(const ui::TextureSource& source) const {
    // Negative sizes become 0 before the cast, which would otherwise turn them into huge counts. A
    // 16 x 8 source must bring 512 bytes.
    const std::size_t expected = static_cast<std::size_t>(std::max(0, source.width)) *
                                 static_cast<std::size_t>(std::max(0, source.height)) * 4;
    // Nearest-filtered sources are refused because the whole atlas is sampled linearly. The 2 is
    // the border on both sides.
    return source.linearFilter && source.width > 0 && source.height > 0 && source.rgba.size() == expected &&
           source.width + 2 <= size_ && source.height + 2 <= size_;
}

void UiAtlas::StartOver() {
    slots_.clear();
    rows_.clear();
    nextRowY_ = 0;
    std::vector<std::uint8_t> white(static_cast<std::size_t>(kWhiteSize * kWhiteSize) * 4, 255);
    // Cannot fail: the rows are empty and the atlas is at least 64 texels wide, while the padded
    // block takes 6 x 6. It lands at (1, 1).
    Allocate({kWhiteSize, kWhiteSize}, white_.at);
    white_.size = {kWhiteSize, kWhiteSize};
    Upload(white.data(), kWhiteSize, kWhiteSize, white_.at);
}

// Reserves room for `size` plus its border and returns the first texel inside that border. After
// the white block's row (height 6), a 30 x 20 source opens a row at y = 6 and gets (1, 7); a 10 x
// 10 one then shares that row at (33, 7). "Lowest" means least tall, which wastes the least
// height.
bool UiAtlas::Allocate(glm::ivec2 size, glm::ivec2& at) {
    const glm::ivec2 padded = size + 2;
    // The lowest row that is tall enough and has room, else a new row below the last.
    Row* best = nullptr;
    for (Row& row : rows_)
        if (row.height >= padded.y && row.x + padded.x <= size_ &&
            (best == nullptr || row.height < best->height))
            best = &row;
    if (best == nullptr) {
        if (nextRowY_ + padded.y > size_ || padded.x > size_) return false;
        rows_.push_back(Row{nextRowY_, padded.y, 0});
        nextRowY_ += padded.y;
        best = &rows_.back();
    }
    at = {best->x + 1, best->y + 1};
    best->x += padded.x;
    return true;
}

void UiAtlas::Upload(const std::uint8_t* rgba, int width, int height, glm::ivec2 at) {
    const int w = width + 2;
    const int h = height + 2;
    staging_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Rows 0 and h - 1 repeat the first and last source row. A 2 x 1 source with texels A B
        // becomes three rows of A A B B. Needs a width and height of at least 1.
        const int sy = std::clamp(y - 1, 0, height - 1);
        const std::uint8_t* from = rgba + static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) * 4;
        std::uint8_t* to = staging_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        std::memcpy(to, from, 4);                                        // left border
        std::memcpy(to + 4, from, static_cast<std::size_t>(width) * 4);  // the row
        std::memcpy(to + static_cast<std::size_t>(w - 1) * 4, from + static_cast<std::size_t>(width - 1) * 4,
                    4);  // right border
    }
    glBindTexture(GL_TEXTURE_2D, texture_.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x - 1, at.y - 1, w, h, GL_RGBA, GL_UNSIGNED_BYTE, staging_.data());
}

UiAtlas::Placed UiAtlas::Place(const ui::TextureSource& source, std::uint64_t frame, AtlasRegion& region) {
    if (!Accepts(source)) return Placed::DoesNotFit;
    const glm::ivec2 size(source.width, source.height);
    auto it = slots_.find(source.id);
    if (it != slots_.end() && it->second.size != size) {
        slots_.erase(it);  // resized: its old space comes back at the next start-over
        it = slots_.end();
    }
    Placed result = Placed::InAtlas;
    bool fresh = false;
    if (it == slots_.end()) {
        Slot slot;
        slot.size = size;
        if (!Allocate(size, slot.at)) {
            const bool othersIdle = std::any_of(slots_.begin(), slots_.end(), [&](const auto& entry) {
                return entry.second.lastUsedFrame != frame;
            });
            // Starting over helps only when it drops something this frame does not draw.
            if (!othersIdle) return Placed::DoesNotFit;
            StartOver();
            result = Placed::StartedOver;
            if (!Allocate(size, slot.at)) return Placed::DoesNotFit;
        }
        it = slots_.emplace(source.id, slot).first;
        fresh = true;
    }
    Slot& slot = it->second;
    slot.lastUsedFrame = frame;
    // `fresh` is tested separately because a new slot's version is 0, which may equal the source's
    // version.
    if (fresh || slot.version != source.version) {
        Upload(source.rgba.data(), source.width, source.height, slot.at);
        slot.version = source.version;
    }
    region = RegionOf(slot);
    return result;
}

void UiAtlas::Evict(std::uint64_t frame, std::uint64_t maxAge) {
    for (auto it = slots_.begin(); it != slots_.end();) {
        // Adding to the old frame avoids an unsigned subtraction that could wrap. With maxAge 5, a
        // slot last used in frame 10 survives frame 15 and goes in frame 16.
        if (frame > it->second.lastUsedFrame + maxAge)
            it = slots_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine::render
