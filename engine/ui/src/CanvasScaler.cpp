/*
 * Derives the canvas scale from a fixed factor or from the ratio of screen to reference
 * resolution, falling back to 1 when the settings or the screen size are unusable.
 */
#include "engine/ui/CanvasScaler.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    // Logs on the first refusal only, since the scale is asked for again on each canvas pass.
    auto refuse = [this](const char* why) {
        if (!warned_)
            log::Error("CanvasScaler", "ScaleFactorFor", "{}: {}; the canvas uses scale 1",
                       GetGameObject().Name(), why);
        warned_ = true;
        return 1.0f;
    };
    if (scaleMode_ == ScaleMode::ConstantPixelSize) {
        if (!(scaleFactor_ > 0.0f)) return refuse("_scaleFactor must be > 0");
        return scaleFactor_;
    }
    if (!(referenceResolution_.x > 0.0f) || !(referenceResolution_.y > 0.0f))
        return refuse("_referenceResolution must be > 0 on both axes");
    if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) return 1.0f;  // a minimised window

    const float ratioX = screenSize.x / referenceResolution_.x;
    const float ratioY = screenSize.y / referenceResolution_.y;
    // For a reference of 800 x 600 on a 1600 x 600 screen the ratios are 2 and 1: Expand takes 1
    // so the reference area fits, Shrink takes 2.
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(ratioX, ratioY);
        case ScreenMatchMode::Shrink:
            return std::max(ratioX, ratioY);
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
            // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and
            // 0.5 at match 0.5 give 1, where a plain average gives 1.25.
            return std::exp2(std::log2(ratioX) * (1.0f - match) + std::log2(ratioY) * match);
        }
    }
    return 1.0f;
}

}  // namespace engine::ui
