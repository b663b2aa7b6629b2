/*
 * Joins two roles in one type: as a data asset it holds references to the configs, and as an
 * installer it is handed the container in InstallBindings.
 */
#pragma once
// An authored asset holding the four top-level configs; binds them and numbers the levels.

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRef.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Installer.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/configs/LevelsConfigs.hpp"
#include "project/configs/PlayerConfig.hpp"
#include "project/configs/TrapsConfigs.hpp"

namespace Corvane::Project {

class ConfigsInstaller : public engine::DataAsset, public engine::di::Installer {
  public:
    engine::AssetRef<Configs::GameConfigs> _gameConfigs;
    engine::AssetRef<Configs::LevelsConfigs> _levelsConfigs;
    engine::AssetRef<Configs::TrapsConfigs> _trapsConfigs;
    engine::AssetRef<Configs::PlayerConfig> _playerConfig;

    // Names each reference for the field system; a config added as a member needs an entry here
    // too.
    static constexpr auto Fields() {
        using engine::Field;
        using C = ConfigsInstaller;
        return std::make_tuple(
            Field("_gameConfigs", &C::_gameConfigs), Field("_levelsConfigs", &C::_levelsConfigs),
            Field("_trapsConfigs", &C::_trapsConfigs), Field("_playerConfig", &C::_playerConfig));
    }

    void InstallBindings(engine::di::Container& container) override;
    // Const, so it can only report problems through `errors`, not repair the asset.
    void Validate(engine::ContentErrors& errors) const override;
};

}  // namespace Corvane::Project
