#pragma once
/// Arranges the element's active child rectangles in a row or a column, each at its own size
/// (size delta), with padding and spacing, the whole run aligned inside the element. Children get
/// top-left point anchors; their anchored positions are written every canvas pass.

#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"
#include "engine/ui/Alignment.hpp"
#include "engine/ui/UiBehaviour.hpp"

#include <glm/vec4.hpp>

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::ui {

enum class LayoutAxis { Horizontal, Vertical };

class LayoutGroup final : public UiBehaviour {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_axis", &LayoutGroup::axis_),
                               engine::Field("_padding", &LayoutGroup::padding_),
                               engine::Field("_spacing", &LayoutGroup::spacing_),
                               engine::Field("_childAlignment", &LayoutGroup::childAlignment_),
                               engine::Field("_reverseArrangement", &LayoutGroup::reverse_));
    }

    LayoutAxis Axis() const { return axis_; }
    void SetAxis(LayoutAxis axis) { axis_ = axis; }
    /// [units] left, right, top, bottom.
    void SetPadding(const glm::vec4& padding) { padding_ = padding; }
    /// [units] between neighbours.
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetChildAlignment(Alignment alignment) { childAlignment_ = alignment; }
    void SetReverseArrangement(bool reverse) { reverse_ = reverse; }

  protected:
    void OnCanvasLayout(RectTransform& rect) override;

  private:
    LayoutAxis axis_ = LayoutAxis::Horizontal;
    glm::vec4 padding_{0.0f};
    float spacing_ = 0.0f;
    Alignment childAlignment_ = Alignment::MiddleCenter;
    bool reverse_ = false;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::LayoutAxis> {
    static constexpr std::array<std::pair<engine::ui::LayoutAxis, std::string_view>, 2> values{
        {{engine::ui::LayoutAxis::Horizontal, "Horizontal"}, {engine::ui::LayoutAxis::Vertical, "Vertical"}}};
};
