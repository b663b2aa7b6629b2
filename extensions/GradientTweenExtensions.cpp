/*
 * Runs each colour blend as one float tween from 0 to 1 whose setter recomputes the listed
 * colours. The overload without start colours samples them from the gradient and passes them to
 * the overload with both lists, which checks the lengths, fills a shared state block and starts
 * the tween.
 */
#include "extensions/GradientTweenExtensions.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/Gradient.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace Corvane::Extensions {

namespace {

constexpr std::size_t kGradientColors = 4;

// The blend's running state, shared by the tween's getter and setter and released with it.
struct ColorBlend {
    // Held as a handle because the tween may outlive the gradient; once it resolves to null, Apply
    // does nothing.
    engine::Handle<engine::ui::Gradient> gradient;
    std::vector<engine::Color> start;
    std::vector<engine::Color> finish;
    float progress = 0.0f;

    void Apply() const {
        auto* g = gradient.Get();
        if (g == nullptr) return;
        // Clamped so that an easing that overshoots cannot leave the range: progress 1.2 mixes as
        // 1. With start red 0.2 and finish red 0.6, progress 0.5 gives 0.4.
        const float t = std::clamp(progress, 0.0f, 1.0f);
        // Indexes both lists by the length of `start`, so they must be equally long; DoColors
        // checks that first.
        for (std::size_t i = 0; i < start.size(); ++i)
            g->SetColor(static_cast<int>(i), engine::Color::Lerp(start[i], finish[i], t));
    }
};

}  // namespace

engine::tween::TweenHandle DoColors(engine::ui::Gradient& gradient,
                                    std::span<const engine::Color> finishValues, float duration) {
    if (finishValues.empty()) return {};
    const std::size_t n = std::min(finishValues.size(), kGradientColors);
    std::vector<engine::Color> start;
    start.reserve(n);
    for (std::size_t i = 0; i < n; ++i) start.push_back(gradient.GetColor(static_cast<int>(i)));
    // More than four finish colours leave the lists unequal, which the blend refuses.
    return DoColors(gradient, start, finishValues, duration);
}

engine::tween::TweenHandle DoColors(engine::ui::Gradient& gradient,
                                    std::span<const engine::Color> startValues,
                                    std::span<const engine::Color> finishValues, float duration) {
    // Refuses before anything is written, so the gradient keeps its colours.
    if (startValues.empty() || finishValues.empty() || startValues.size() != finishValues.size()) return {};
    auto blend = std::make_shared<ColorBlend>();
    blend->gradient = engine::Handle<engine::ui::Gradient>(gradient);
    // Copies the colours, since spans own nothing and the other overload's `start` vector is gone
    // once it returns.
    blend->start.assign(startValues.begin(), startValues.end());
    blend->finish.assign(finishValues.begin(), finishValues.end());
    blend->Apply();
    return engine::tween::TweenSystem::Of(gradient.GetWorld())
        .To([blend] { return blend->progress; },
            [blend](float p) {
                blend->progress = p;
                blend->Apply();
            },
            1.0f, duration)
        .SetTarget(&gradient)
        .SetLink(gradient.GetGameObject());
}

engine::Color GetColor(const engine::ui::Gradient& gradient, int id) {
    return gradient.GetColor(id);
}

void SetColor(engine::ui::Gradient& gradient, int id, const engine::Color& color) {
    gradient.SetColor(id, color);
}

}  // namespace Corvane::Extensions
