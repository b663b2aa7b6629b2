#pragma once
/// Stock icons, painted in white (tint them with the image colour) unless a colour
/// is part of the icon (the coin):
///   white, circle, ring, rounded_rect (9-sliced), star, star_outline, coin, arrow (points up),
///   hand (pointing up), check, cross, restart, play, pause, exclamation, question.

#include "engine/ui/SpriteAtlasBuilder.hpp"

namespace engine::ui {

/// Queues the stock icons; `iconSize` [pixels, 16..1024] is the side of the square ones.
void AddDefaultIcons(SpriteAtlasBuilder& builder, int iconSize = 128);

}  // namespace engine::ui
