/*
 * Tints a colour by its place in the element's rectangle, blending two colours along an axis or
 * four across the corners.
 */
#include "engine/ui/Gradient.hpp"

#include <algorithm>

namespace engine::ui {

Color Gradient::GetColor(int index) const {
    switch (index) {
        case 0:
            return color1_;
        case 1:
            return color2_;
        case 2:
            return color3_;
        case 3:
            return color4_;
        default:
            return Color{};
    }
}

void Gradient::SetColor(int index, const Color& color) {
    switch (index) {
        case 0:
            color1_ = color;
            break;
        case 1:
            color2_ = color;
            break;
        case 2:
            color3_ = color;
            break;
        case 3:
            color4_ = color;
            break;
        default:
            // Leaves before Changed, as an index outside 0 to 3 alters nothing.
            return;
    }
    Changed();
}

void Gradient::ModifyColor(glm::vec2 normalized, glm::vec4& color) const {
    const float x = std::clamp(normalized.x, 0.0f, 1.0f);
    const float y = std::clamp(normalized.y, 0.0f, 1.0f);
    glm::vec4 tint;
    switch (direction_) {
        case GradientDirection::Vertical:
            // y grows upwards, so color1_ is the top: y = 0.25 mixes a quarter of it with three
            // quarters of color2_.
            tint = Color::Lerp(color2_, color1_, y).ToVec4();
            break;
        case GradientDirection::Horizontal:
            tint = Color::Lerp(color1_, color2_, x).ToVec4();
            break;
        case GradientDirection::Corners: {
            // Colours 1 to 4 run clockwise from the upper left, which is why the lower edge blends
            // from color4_ to color3_.
            const Color upper = Color::Lerp(color1_, color2_, x);
            const Color lower = Color::Lerp(color4_, color3_, x);
            tint = Color::Lerp(lower, upper, y).ToVec4();
            break;
        }
    }
    // Multiplying keeps the incoming colour, so opaque white changes nothing.
    color *= tint;
}

}  // namespace engine::ui
