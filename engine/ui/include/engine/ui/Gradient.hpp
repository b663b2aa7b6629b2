#pragma once
/// Tints the element's graphic with a gradient, multiplied into its vertex colours. Vertical runs
/// from colour 1 at the top to colour 2 at the bottom, Horizontal from colour 1 at the left to
/// colour 2 at the right; Corners blends four colours (1 upper-left, 2 upper-right, 3 lower-right,
/// 4 lower-left). Colours are numbered 0..3 in code (GetColor(0) is colour 1).

#include "engine/core/Color.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"
#include "engine/ui/MeshEffect.hpp"

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::ui {

enum class GradientDirection { Vertical, Horizontal, Corners };

class Gradient final : public MeshEffect {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(
            engine::Field("_direction", &Gradient::direction_), engine::Field("_color1", &Gradient::color1_),
            engine::Field("_color2", &Gradient::color2_), engine::Field("_color3", &Gradient::color3_),
            engine::Field("_color4", &Gradient::color4_));
    }

    GradientDirection Direction() const { return direction_; }
    void SetDirection(GradientDirection direction) {
        direction_ = direction;
        Changed();
    }
    /// Colour `index` 0..3; white for any other index.
    Color GetColor(int index) const;
    /// Sets colour `index` 0..3; other indices are ignored.
    void SetColor(int index, const Color& color);

    void ModifyColor(glm::vec2 normalized, glm::vec4& color) const override;

  private:
    GradientDirection direction_ = GradientDirection::Vertical;
    Color color1_;
    Color color2_;
    Color color3_;
    Color color4_;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::GradientDirection> {
    static constexpr std::array<std::pair<engine::ui::GradientDirection, std::string_view>, 3> values{
        {{engine::ui::GradientDirection::Vertical, "Vertical"},
         {engine::ui::GradientDirection::Horizontal, "Horizontal"},
         {engine::ui::GradientDirection::Corners, "Corners"}}};
};
