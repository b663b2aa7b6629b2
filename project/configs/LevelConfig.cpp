/*
 * Checks a level's authored values and turns collected money into stars.
 */
#include "project/configs/LevelConfig.hpp"

#include "project/configs/ConfigChecks.hpp"

namespace Corvane::Project::Configs {

void LevelConfig::Validate(engine::ContentErrors& errors) const {
    RequireNonNegative(errors, "_timer", _timer);
    RequireNonNegative(errors, "_maxWorthValues", _maxWorthValues);
    if (_scoresStars.empty()) errors.Add("/fields/_scoresStars", "a level needs at least one star threshold");
    // Both 0 and 100 are allowed, and the error path carries the position of the bad entry.
    for (std::size_t i = 0; i < _scoresStars.size(); ++i)
        if (_scoresStars[i] < 0 || _scoresStars[i] > 100)
            errors.Add("/fields/_scoresStars/" + std::to_string(i),
                       "a threshold is a percentage from 0 to 100");
}

int LevelConfig::GetStarsByMoney(std::int32_t value, std::int32_t maxValue) const {
    // Single precision, as the thresholds were tuned with; maxValue 0 gives inf or nan.
    const float percent = static_cast<float>(value) * 100.0f / static_cast<float>(maxValue);
    int stars = 0;
    // Counts the thresholds reached, so their order does not matter. With 25, 50 and 75, 150 of
    // 200 is 75 percent and earns three stars; 149 is 74.5 and earns two. A nan reaches no
    // threshold.
    for (std::int32_t threshold : _scoresStars)
        if (percent >= static_cast<float>(threshold)) ++stars;
    return stars;
}

void LevelConfig::ValidateLinks(engine::ContentErrors& errors, const engine::ContentLookup& content) const {
    RequireTemplate(errors, content, "_assetPath", _assetPath);
}

}  // namespace Corvane::Project::Configs
