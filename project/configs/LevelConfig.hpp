/*
 * Describes one level as a data asset and answers how many stars an amount of money earns.
 * LevelsConfigs assigns the index from the level's place in its list, and the worth can be
 * replaced through SetWorthValues. Star results depend on that worth, so it has to be set before
 * stars are asked for.
 */
#pragma once
// One level: its template, its countdown, its worth and star thresholds, and whether it teaches.

#include "engine/assets/Asset.hpp"
#include "engine/core/Fields.hpp"
#include "project/configs/ResourcesPath.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Project::Configs {

class LevelConfig : public engine::DataAsset {
  public:
    static constexpr std::string_view kMenuPath = "Corvane/Configs/LevelConfig";
    static constexpr int kMenuOrder = 501;

    // Overwritten by LevelsConfigs::SortLevelItems with the list position; it also serves as the
    // postfix of the level's progress flags.
    std::int32_t _index = 0;
    std::string _assetPath;
    std::int32_t _timer = 60;
    std::int32_t _maxWorthValues = 0;
    // Percentages of _maxWorthValues, not amounts of money; each one reached adds a star.
    std::vector<std::int32_t> _scoresStars{25, 50, 75};
    bool _isTutorLevel = false;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("_index", &LevelConfig::_index), Field("_assetPath", &LevelConfig::_assetPath),
            Field("_timer", &LevelConfig::_timer), Field("_maxWorthValues", &LevelConfig::_maxWorthValues),
            Field("_scoresStars", &LevelConfig::_scoresStars),
            Field("_isTutorLevel", &LevelConfig::_isTutorLevel));
    }

    std::int32_t GetLevelIndex() const { return _index; }
    const std::string& GetAssetPath() const { return _assetPath; }
    // Derived from _assetPath on each call and returned by value.
    std::string GetResourcesPath() const { return ResourcesPathOf(_assetPath); }
    std::int32_t GetTimer() const { return _timer; }
    std::int32_t GetMaxWorthValues() const { return _maxWorthValues; }
    const std::vector<std::int32_t>& GetScoresStars() const { return _scoresStars; }
    bool IsTutorLevel() const { return _isTutorLevel; }

    void Initialize() {}
    void SetLevelIndex(std::int32_t value) { _index = value; }
    void SetWorthValues(std::int32_t value) { _maxWorthValues = value; }
    /// Stars earned with `money` against the level's total worth.
    int GetStarsByMoney(std::int32_t money) const { return GetStarsByMoney(money, _maxWorthValues); }

    void Validate(engine::ContentErrors& errors) const override;
    // Kept apart from Validate because checking the template path needs the content lookup.
    void ValidateLinks(engine::ContentErrors& errors, const engine::ContentLookup& content) const override;

  private:
    int GetStarsByMoney(std::int32_t value, std::int32_t maxValue) const;
};

}  // namespace Corvane::Project::Configs
