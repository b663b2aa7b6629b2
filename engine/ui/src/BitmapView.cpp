/*
 * Reads and source-over blends single pixels of a window into a larger 8-bit RGBA buffer, whose
 * colours are stored without alpha multiplied in.
 */
#include "engine/ui/BitmapView.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::ui {

namespace {
float ToFloat(std::uint8_t v) {
    return static_cast<float>(v) / 255.0f;
}
std::uint8_t ToByte(float v) {
    // Clamping first keeps an out-of-range value from wrapping in the byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void BitmapView::Blend(int x, int y, const Color& color, float coverage) {
    // Clips to the window, not the buffer, so painting cannot spill into pixels around it.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    // stride_ counts pixels, since the factor of 4 bytes applies to the whole sum.
    std::uint8_t* px = rgba_ + (static_cast<std::size_t>(y0_ + y) * static_cast<std::size_t>(stride_) +
                                static_cast<std::size_t>(x0_ + x)) *
                                   4u;
    const float da = ToFloat(px[3]);
    const float outA = sa + da * (1.0f - sa);
    const float src[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float dst = ToFloat(px[c]);
        // Dividing by outA undoes the alpha weighting: opaque white at coverage 0.5 over a
        // transparent pixel gives 0.5 / 0.5 = 1, so it stays white with alpha 128.
        px[c] = ToByte(outA > 0.0f ? (src[c] * sa + dst * da * (1.0f - sa)) / outA : 0.0f);
    }
    px[3] = ToByte(outA);
}

Color BitmapView::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0.0f, 0.0f, 0.0f, 0.0f};
    const std::uint8_t* px = rgba_ + (static_cast<std::size_t>(y0_ + y) * static_cast<std::size_t>(stride_) +
                                      static_cast<std::size_t>(x0_ + x)) *
                                         4u;
    return {ToFloat(px[0]), ToFloat(px[1]), ToFloat(px[2]), ToFloat(px[3])};
}

}  // namespace engine::ui
