#pragma once
/// Where content sits inside a rectangle (text in its label, children in a layout group).

#include "engine/core/Enum.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace engine::ui {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// 0 left, 0.5 centre, 1 right.
constexpr float AlignmentX(Alignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
/// 1 upper, 0.5 middle, 0 lower (y up).
constexpr float AlignmentY(Alignment a) {
    const int row = static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
    return 1.0f - static_cast<float>(row) * 0.5f;
}

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::Alignment> {
    using A = engine::ui::Alignment;
    static constexpr std::array<std::pair<A, std::string_view>, 9> values{{
        {A::UpperLeft, "UpperLeft"},
        {A::UpperCenter, "UpperCenter"},
        {A::UpperRight, "UpperRight"},
        {A::MiddleLeft, "MiddleLeft"},
        {A::MiddleCenter, "MiddleCenter"},
        {A::MiddleRight, "MiddleRight"},
        {A::LowerLeft, "LowerLeft"},
        {A::LowerCenter, "LowerCenter"},
        {A::LowerRight, "LowerRight"},
    }};
};
