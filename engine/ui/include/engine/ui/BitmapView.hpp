#pragma once
/// A rectangular window into an RGBA8 bitmap, for painting sprites procedurally. Coordinates are
/// pixels inside the window, origin at its top-left corner, y down.

#include "engine/core/Color.hpp"

#include <cstdint>

namespace engine::ui {

class BitmapView {
  public:
    /// `rgba` is the whole bitmap, `stride` its width in pixels; the window starts at (x0, y0).
    BitmapView(std::uint8_t* rgba, int stride, int x0, int y0, int width, int height)
        : rgba_(rgba), stride_(stride), x0_(x0), y0_(y0), width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Paints `color` over pixel (x, y) with `coverage` 0..1 (straight alpha, "over"). Points outside
    /// the window are ignored.
    void Blend(int x, int y, const Color& color, float coverage);
    /// The pixel as 0..1 values; transparent black outside the window.
    Color Pixel(int x, int y) const;

  private:
    std::uint8_t* rgba_;
    int stride_;
    int x0_, y0_, width_, height_;
};

}  // namespace engine::ui
