#pragma once
/// Collects procedurally painted sprites and packs them into one atlas texture (rows of sprites,
/// tallest first, with transparent padding so linear filtering never bleeds between sprites).
///
///     SpriteAtlasBuilder builder;
///     builder.Add("dot", 32, 32, [](BitmapView& v) { FillCircle(v, {16, 16}, 15, {}); });
///     SpriteAtlas atlas = builder.Build();

#include "engine/ui/BitmapView.hpp"
#include "engine/ui/SpriteAtlas.hpp"

#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

class SpriteAtlasBuilder {
  public:
    using Painter = std::function<void(BitmapView&)>;

    /// Queues a sprite of `width` x `height` pixels [1..2048]; a size outside or a repeated name is
    /// logged and the sprite skipped. `border` (left, bottom, right, top) makes it 9-sliced.
    void Add(std::string name, int width, int height, Painter paint, glm::vec4 border = glm::vec4(0.0f));
    std::size_t Count() const { return entries_.size(); }

    /// Packs into a texture `atlasWidth` pixels wide (wider when a sprite needs it) and as tall as
    /// needed, paints every sprite and returns the atlas. A painter may run on another thread than
    /// the caller's, beside other painters: it must paint only into its view.
    SpriteAtlas Build(int atlasWidth = 1024, int padding = 2) const;
    /// A fingerprint of what Build(atlasWidth, padding) would lay out: every sprite's name, size
    /// and border in order, and the packing. It does not see what the painters draw.
    std::uint64_t LayoutKey(int atlasWidth = 1024, int padding = 2) const;

  private:
    static constexpr std::size_t kMaxPaintThreads = 4;
    static constexpr std::size_t kSpritesPerThread = 8;  // fewer sprites are not worth a thread
    struct Place {
        int x = 0, y = 0;
    };
    void PaintAll(std::uint8_t* rgba, int stride, const std::vector<Place>& places) const;

    struct Entry {
        std::string name;
        int width = 0;
        int height = 0;
        Painter paint;
        glm::vec4 border{0.0f};
    };
    std::vector<Entry> entries_;
};

}  // namespace engine::ui
