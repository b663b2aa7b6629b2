/*
 * Gives bounds-checked access to the pixels of an RGBA image and writes such an image to a PNG
 * file.
 */
#include "engine/render/Image.hpp"

#include "engine/log/Log.hpp"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::render {

Rgba8 Image::At(int x, int y) const {
    // A position outside the picture yields a default Rgba8 instead of reading memory.
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    // Guards against a byte array shorter than width * height * 4, which the range check above
    // cannot notice.
    if (i + 3 >= rgba.size()) return {};
    return Rgba8{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool WritePng(const Image& image, const std::filesystem::path& path) {
    // Negative sizes count as zero, so they cannot wrap to huge values in the conversion to
    // size_t.
    const std::size_t expected = static_cast<std::size_t>(std::max(0, image.width)) *
                                 static_cast<std::size_t>(std::max(0, image.height)) * 4;
    if (image.IsEmpty() || image.rgba.size() != expected) {
        log::Error("Image", "WritePng", "'{}': image {} x {} with {} bytes is not a valid RGBA picture",
                   path.string(), image.width, image.height, image.rgba.size());
        return false;
    }
    const std::string file = path.string();
    // The last argument is the row stride in bytes: rows are packed without padding.
    if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        log::Error("Image", "WritePng", "'{}': could not be written", file);
        return false;
    }
    return true;
}

}  // namespace engine::render
