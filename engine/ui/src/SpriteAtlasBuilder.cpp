/*
 * Packs painted sprites into one texture and returns it with a record of each sprite's place. Add
 * checks and queues entries without painting; Build sorts them by height, sets them in rows, makes
 * the texture, has PaintAll fill it and then derives the uv values. LayoutKey hashes the inputs of
 * the layout, so a stored atlas can be matched to a build without painting anything.
 */
#include "engine/ui/SpriteAtlasBuilder.hpp"

#include "engine/core/StateHash.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/TextureSources.hpp"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <system_error>
#include <thread>

namespace engine::ui {

void SpriteAtlasBuilder::Add(std::string name, int width, int height, Painter paint, glm::vec4 border) {
    if (width < 1 || height < 1 || width > 2048 || height > 2048) {
        log::Error("SpriteAtlasBuilder", "Add", "{}: size {}x{} is outside 1..2048; skipped", name, width,
                   height);
        return;
    }
    for (const Entry& e : entries_) {
        if (e.name == name) {
            log::Error("SpriteAtlasBuilder", "Add", "{}: the name is taken; skipped", name);
            return;
        }
    }
    entries_.push_back({std::move(name), width, height, std::move(paint), border});
}

SpriteAtlas SpriteAtlasBuilder::Build(int atlasWidth, int padding) const {
    padding = std::max(padding, 0);
    int width = std::max(atlasWidth, 1);
    // Widened until the widest sprite fits with padding on both sides: a sprite of 100 with
    // padding 2 turns a width of 64 into 104.
    for (const Entry& e : entries_) width = std::max(width, e.width + 2 * padding);

    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The stable sort keeps sprites of equal height in the order they were added, so equal input
    // gives an equal layout.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return entries_[a].height > entries_[b].height;
    });

    // Rows left to right; a row is as tall as its first (tallest) sprite.
    std::vector<Place> places(entries_.size());
    int x = padding, y = padding, rowHeight = 0;
    for (std::size_t index : order) {
        const Entry& e = entries_[index];
        // With width 64 and padding 2, sprites of 30x20 and 30x10 do not share a row: the second
        // would need 34 + 30 + 2 = 66, so it goes to (2, 24) and the atlas becomes 36 high.
        if (x + e.width + padding > width) {
            x = padding;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        // Stored under the entry's own index, not its sorted rank, so places runs parallel to
        // entries_.
        places[index] = {x, y};
        x += e.width + padding;
        rowHeight = std::max(rowHeight, e.height);
    }
    const int height = y + rowHeight + padding;

    SpriteAtlas atlas;
    atlas.texture = MakeTexture(width, std::max(height, 1));
    const float w = static_cast<float>(atlas.texture->width);
    const float h = static_cast<float>(atlas.texture->height);
    atlas.sprites.reserve(entries_.size());
    PaintAll(atlas.texture->rgba.data(), atlas.texture->width, places);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const Place p = places[i];
        Sprite sprite;
        sprite.name = e.name;
        sprite.texture = atlas.texture;
        sprite.uv = {static_cast<float>(p.x) / w, static_cast<float>(p.y) / h,
                     static_cast<float>(p.x + e.width) / w, static_cast<float>(p.y + e.height) / h};
        sprite.size = {static_cast<float>(e.width), static_cast<float>(e.height)};
        sprite.border = e.border;
        atlas.sprites.push_back(std::move(sprite));
    }
    return atlas;
}

void SpriteAtlasBuilder::PaintAll(std::uint8_t* rgba, int stride, const std::vector<Place>& places) const {
    // Every sprite paints its own rectangle and nothing else, so a few threads paint them at once;
    // the pixels are the same whichever thread painted which sprite.
    std::atomic<std::size_t> next{0};
    const auto paint = [&] {
        // fetch_add gives each index to exactly one thread, so no sprite is painted twice.
        for (std::size_t i = next.fetch_add(1); i < entries_.size(); i = next.fetch_add(1)) {
            const Entry& e = entries_[i];
            BitmapView view(rgba, stride, places[i].x, places[i].y, e.width, e.height);
            if (e.paint) e.paint(view);
        }
    };
    // The calling thread counts as one of these. hardware_concurrency may report 0; the loop below
    // then starts no helper and this thread paints everything.
    const std::size_t wanted = std::min<std::size_t>(
        {kMaxPaintThreads, std::thread::hardware_concurrency(), entries_.size() / kSpritesPerThread});
    // Declared after next and paint, which the helpers use by reference: the jthreads are
    // destroyed, and so joined, before either goes away.
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < wanted; ++t) {
        try {
            helpers.emplace_back(paint);
        } catch (const std::system_error&) {
            break;  // no thread to be had: this one paints the rest
        }
    }
    paint();
}

// The order of entries counts as well as their values. Painters are not hashed, so a change to the
// painted pixels alone leaves the key as it was.
std::uint64_t SpriteAtlasBuilder::LayoutKey(int atlasWidth, int padding) const {
    StateHasher hasher;
    hasher.Add(std::int64_t{atlasWidth});
    hasher.Add(std::int64_t{padding});
    hasher.Add(static_cast<std::uint64_t>(entries_.size()));
    for (const Entry& e : entries_) {
        hasher.Add(e.name);
        hasher.Add(std::int64_t{e.width});
        hasher.Add(std::int64_t{e.height});
        for (int i = 0; i < 4; ++i) hasher.Add(e.border[i]);
    }
    return hasher.Value();
}

}  // namespace engine::ui
