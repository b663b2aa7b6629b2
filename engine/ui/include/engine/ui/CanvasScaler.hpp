#pragma once
/// Sits next to a Canvas and decides its scale factor from the screen size. With
/// ScaleWithScreenSize the canvas keeps the reference resolution's proportions: Expand picks the
/// smaller of the two axis ratios so the whole reference area stays visible, Shrink the larger,
/// MatchWidthOrHeight blends the two logarithmically (0 = width, 1 = height).

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"

#include <glm/vec2.hpp>

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler final : public Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_uiScaleMode", &CanvasScaler::scaleMode_),
                               engine::Field("_referenceResolution", &CanvasScaler::referenceResolution_),
                               engine::Field("_screenMatchMode", &CanvasScaler::matchMode_),
                               engine::Field("_matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_),
                               engine::Field("_scaleFactor", &CanvasScaler::scaleFactor_));
    }

    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    /// [pixels] both > 0
    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    /// [0..1]
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    /// Used by ConstantPixelSize [> 0].
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    /// Pixels per canvas unit for a screen of `screenSize` pixels. Bad settings (a zero reference
    /// axis, a factor <= 0) are logged once and answered with 1.
    float ScaleFactorFor(glm::vec2 screenSize) const;

  protected:
    bool TakesFrameCalls() const override { return false; }

  private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::Expand;
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
    mutable bool warned_ = false;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::ScaleMode> {
    static constexpr std::array<std::pair<engine::ui::ScaleMode, std::string_view>, 2> values{
        {{engine::ui::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
         {engine::ui::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}}};
};
template <>
struct engine::EnumNames<engine::ui::ScreenMatchMode> {
    static constexpr std::array<std::pair<engine::ui::ScreenMatchMode, std::string_view>, 3> values{
        {{engine::ui::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
         {engine::ui::ScreenMatchMode::Expand, "Expand"},
         {engine::ui::ScreenMatchMode::Shrink, "Shrink"}}};
};
