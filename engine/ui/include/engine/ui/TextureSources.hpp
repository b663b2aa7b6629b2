#pragma once
/// Making the CPU-side bitmaps the canvas draws with (sprite atlases, font pages).

#include "engine/ui/DrawList.hpp"

#include <cstdint>
#include <memory>

namespace engine::ui {

/// A fresh id for a TextureSource, unique for the program's life (thread-safe).
std::uint64_t NextTextureId();

/// A transparent `width` x `height` RGBA bitmap with a fresh id and version 1. Sizes are clamped
/// to 1..8192.
std::shared_ptr<TextureSource> MakeTexture(int width, int height, bool linearFilter = true);

}  // namespace engine::ui
