#pragma once
// The authored levels in play order and the colour themes; decides which level and theme belong to
// a level index, and keeps the per-level progress flags in the preferences.

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRef.hpp"
#include "engine/core/Fields.hpp"
#include "project/configs/LevelColorsConfig.hpp"
#include "project/configs/LevelConfig.hpp"

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Project::Configs {

class LevelsConfigs : public engine::DataAsset {
  public:
    static constexpr std::string_view kMenuPath = "Corvane/Configs/LevelsConfigs";
    static constexpr int kMenuOrder = 500;

    std::vector<engine::AssetRef<LevelConfig>> _configs;
    std::vector<engine::AssetRef<LevelColorsConfig>> _levelColorsConfigs;
    std::int32_t _colorsDistance = 1;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_configs", &LevelsConfigs::_configs),
                               Field("_levelColorsConfigs", &LevelsConfigs::_levelColorsConfigs),
                               Field("_colorsDistance", &LevelsConfigs::_colorsDistance));
    }

    void Initialize();
    /// The level for `index`: authored in order, then (with useRandomIfOverride) drawn from a bag
    /// holding every authored level once, refilled when empty; otherwise index modulo the count.
    LevelConfig* GetLevelConfig(int index, bool useRandomIfOverride);
    /// The theme for a level index; none when no theme is authored.
    LevelColorsConfig* GetLevelColorConfig(int levelIndex) const;

    bool IsLevelComplete(const LevelConfig& config) const;
    /// Marks `config` complete and raises the stored counter to the level after the one played.
    /// `playedLevelIndex` is the index of the level being played, which past the authored list is
    /// not the config's own index (the config is drawn again from the authored ones).
    void SetLevelAsComplete(const LevelConfig& config, int playedLevelIndex);
    bool IsLevelIsTutorial(const LevelConfig& config) const { return config.IsTutorLevel(); }
    void SetLevelTutorialAsComplete(const LevelConfig& config);
    bool IsLevelTutorComplete(const LevelConfig& config) const;

    std::size_t Count() const { return _configs.size(); }

    void Validate(engine::ContentErrors& errors) const override;

  private:
    void SortLevelItems();
    void GenerateRandomLevels();

    std::optional<std::deque<LevelConfig*>> _randomLevels;
};

}  // namespace Corvane::Project::Configs
