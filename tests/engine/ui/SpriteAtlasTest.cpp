/*
 * Packs sprites into one texture and checks the result by reading its pixels. The tests cover that
 * sprites keep apart and lie inside the texture, that each one comes out the same in a shared
 * atlas as when built alone, and that bad entries are left out and logged. A builder collects
 * names, sizes and paint functions, and Build() turns them into the atlas whose uv rectangles the
 * tests turn back into pixel positions.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/ui/DefaultIcons.hpp"
#include "engine/ui/Shapes.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"
#include "engine/ui/SpriteLibrary.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// u and v run from 0 to 1 across the sprite, not the atlas. For a sprite 64 wide, u 0.5 is 32
// pixels in from its left edge; u 1 would land one pixel past its right edge.
Color PixelAt(const SpriteAtlas& atlas, const Sprite& sprite, float u, float v) {
    const TextureSource& t = *atlas.texture;
    const int x =
        static_cast<int>((sprite.uv.x + (sprite.uv.z - sprite.uv.x) * u) * static_cast<float>(t.width));
    const int y =
        static_cast<int>((sprite.uv.y + (sprite.uv.w - sprite.uv.y) * v) * static_cast<float>(t.height));
    // The view takes a writable pointer, hence the cast; here it is used only to read.
    BitmapView view(const_cast<std::uint8_t*>(t.rgba.data()), t.width, 0, 0, t.width, t.height);
    return view.Pixel(x, y);
}

TEST(SpriteAtlasTest, PacksSpritesWithoutOverlapAndPaintsThem) {
    SpriteAtlasBuilder builder;
    AddDefaultIcons(builder, 64);
    builder.Add("tall", 10, 300, [](BitmapView& v) {
        FillRoundedRect(v, {0, 0}, {10, 300}, 0, {1, 0, 0, 1});
    });
    const SpriteAtlas atlas = builder.Build(256);
    ASSERT_EQ(atlas.sprites.size(), builder.Count());
    ASSERT_EQ(atlas.texture->rgba.size(),
              static_cast<std::size_t>(atlas.texture->width * atlas.texture->height * 4));

    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const Sprite& a = atlas.sprites[i];
        EXPECT_EQ(a.texture, atlas.texture);
        EXPECT_GE(a.uv.x, 0.0f);
        EXPECT_LE(a.uv.w, 1.0f);
        // Starting at i + 1 compares each pair once.
        for (std::size_t j = i + 1; j < atlas.sprites.size(); ++j) {
            const Sprite& b = atlas.sprites[j];
            // uv holds left, top, right and bottom in x, y, z and w. Two rectangles are apart if
            // one ends before the other begins on either axis; shared edges count as apart.
            const bool apart = a.uv.z <= b.uv.x || b.uv.z <= a.uv.x || a.uv.w <= b.uv.y || b.uv.w <= a.uv.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }

    const Sprite* coin = atlas.Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->size, glm::vec2(64, 64));
    // On a 64-pixel coin, 0.5 samples pixel 32 and 0.02 samples pixel 1, which lies outside the
    // circle.
    EXPECT_GT(PixelAt(atlas, *coin, 0.5f, 0.5f).a, 0.99f);    // solid in the middle
    EXPECT_LT(PixelAt(atlas, *coin, 0.02f, 0.02f).a, 0.01f);  // clear in the corner
    EXPECT_GT(PixelAt(atlas, *coin, 0.5f, 0.5f).r, 0.7f);     // gold
    EXPECT_LT(PixelAt(atlas, *coin, 0.5f, 0.5f).b, 0.3f);
    EXPECT_GT(PixelAt(atlas, *atlas.Find("tall"), 0.5f, 0.5f).r, 0.99f);
    EXPECT_TRUE(atlas.Find("rounded_rect")->HasBorder());

    SpriteLibrary library;
    library.AddAtlas(atlas);
    EXPECT_NE(library.Find("hand"), nullptr);
    EXPECT_EQ(library.Find("nope"), nullptr);
}

// The sprites of a full atlas are painted on several threads at once; each must come out as it does
// painted alone.
TEST(SpriteAtlasTest, EverySpritePaintsAsItDoesAlone) {
    // No two rings are alike, so a mix-up between sprites shows. The radius grows from 6 to 21.5
    // around the centre of a 40-pixel sprite, so the largest reach past its edge and would mark a
    // neighbour if painting weren't held to the sprite's own area.
    const auto ring = [](int i) {
        return [i](BitmapView& v) {
            StrokeCircle(v, {20, 20}, 6.0f + static_cast<float>(i) * 0.5f, 3,
                         {1, 0.5f, 0.1f * static_cast<float>(i % 10), 1});
        };
    };
    constexpr int kRings = 32;
    SpriteAtlasBuilder all;
    for (int i = 0; i < kRings; ++i) all.Add("ring" + std::to_string(i), 40, 40, ring(i));
    const SpriteAtlas atlas = all.Build(256);
    const TextureSource& t = *atlas.texture;
    for (int i = 0; i < kRings; ++i) {
        SpriteAtlasBuilder alone;
        alone.Add("ring", 40, 40, ring(i));
        // Built this way the sprite fills the texture from its first pixel, so a row below is
        // exactly 40 * 4 bytes.
        const SpriteAtlas own = alone.Build(40, 0);
        const TextureSource& single = *own.texture;
        const Sprite& sprite = *atlas.Find("ring" + std::to_string(i));
        // Adding 0.5 rounds to the nearest pixel; a product such as 41.9999 would otherwise be cut
        // to 41.
        const auto x0 = static_cast<std::size_t>(sprite.uv.x * static_cast<float>(t.width) + 0.5f);
        const auto y0 = static_cast<std::size_t>(sprite.uv.y * static_cast<float>(t.height) + 0.5f);
        // Differences are counted so that a bad sprite gives one failure, not up to 6400.
        std::size_t differing = 0;
        for (std::size_t y = 0; y < 40; ++y)
            for (std::size_t x = 0; x < 40 * 4; ++x)
                differing += t.rgba[((y0 + y) * static_cast<std::size_t>(t.width) + x0) * 4 + x] !=
                             single.rgba[y * 40 * 4 + x];
        EXPECT_EQ(differing, 0u) << sprite.name;
    }
}

TEST(SpriteAtlasTest, BadEntriesAreRefused) {
    log::ScopedLogCapture capture;
    SpriteAtlasBuilder builder;
    builder.Add("big", 5000, 10, nullptr);
    builder.Add("dot", 4, 4, nullptr);
    // The repeated name is refused and the first "dot" stays. With the oversized "big" that makes
    // two errors and one sprite kept.
    builder.Add("dot", 4, 4, nullptr);
    EXPECT_EQ(builder.Count(), 1u);
    EXPECT_EQ(capture.Count(log::Level::Error), 2u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "big"));
}

}  // namespace
}  // namespace engine::ui
