#pragma once
/// An RGBA8 picture in memory (rows top to bottom), as read back from a frame, and PNG output.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::render {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< width × height × 4 bytes

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// [Limit: 0 <= x < width, 0 <= y < height; y = 0 is the top row] Outside reads as transparent black.
    Rgba8 At(int x, int y) const;
};

/// Writes `image` as a PNG file; false (logged with the path) when it cannot.
bool WritePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine::render
