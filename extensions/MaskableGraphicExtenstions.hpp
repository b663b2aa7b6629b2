#pragma once
/// Setting the opacity of a UI graphic without touching its hue.

#include "engine/ui/Graphic.hpp"

namespace Corvane::Extensions {

/// Replaces the alpha of the graphic's colour by `fade` [0..1], keeping red, green and blue.
inline void SetFade(engine::ui::Graphic& graphic, float fade) {
    engine::Color color = graphic.GetColor();
    color.a = fade;
    graphic.SetColor(color);
}

}  // namespace Corvane::Extensions
