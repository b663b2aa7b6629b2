#pragma once
// Plays one level placed by hand in a development scene: a copy of it, with a given config.

#include "engine/assets/AssetRef.hpp"
#include "project/game/LevelsController.hpp"

namespace Corvane::Project::Game::Dev {

class DevLevelsController : public LevelsController {
  public:
    engine::Handle<LevelItem> _devLevelItem;
    engine::AssetRef<Configs::LevelConfig> _devLevelConfig;
    static constexpr auto Fields() {
        return std::tuple_cat(
            LevelsController::Fields(),
            std::make_tuple(engine::Field("_devLevelItem", &DevLevelsController::_devLevelItem),
                            engine::Field("_devLevelConfig", &DevLevelsController::_devLevelConfig)));
    }

    using LevelsController::SetLevelConfig;
    void SetLevelConfig(const std::function<void(int, Configs::LevelConfig*)>& callback) override;
    bool LoadLevelItemTemplate(Configs::LevelConfig* levelConfig,
                               const std::function<void(LevelFactory)>& callback) override;

  protected:
    void OnCreate() override;
};

}  // namespace Corvane::Project::Game::Dev
