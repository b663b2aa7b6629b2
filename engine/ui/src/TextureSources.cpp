/*
 * Creates blank textures, cleared to zero bytes, with both sides clamped to 1 to 8192.
 */
#include "engine/ui/TextureSources.hpp"

#include <algorithm>
#include <atomic>

namespace engine::ui {

std::uint64_t NextTextureId() {
    // Ids start at 1. The atomic add keeps them unique across threads, and relaxed order is enough
    // because no other data depends on it.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::shared_ptr<TextureSource> MakeTexture(int width, int height, bool linearFilter) {
    auto texture = std::make_shared<TextureSource>();
    texture->id = NextTextureId();
    texture->version = 1;
    texture->width = std::clamp(width, 1, 8192);
    texture->height = std::clamp(height, 1, 8192);
    texture->rgba.assign(
        static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4u, 0);
    texture->linearFilter = linearFilter;
    return texture;
}

}  // namespace engine::ui
