// The app-wide installers.
#include "engine/core/World.hpp"
#include "engine/di/Container.hpp"
#include "project/ConfigsInstaller.hpp"
#include "project/GlobalInstaller.hpp"
#include "project/ProjectInstaller.hpp"
#include "project/RemoteConfigInstaller.hpp"
#include "project/VibrationInstaller.hpp"
#include "project/settings/SettingsController.hpp"
#include "tools/AppLifecycleController.hpp"
#include "tools/MainThreadDispatcher.hpp"
#include "tools/RemoteConfigController.hpp"
#include "tools/RoutinesController.hpp"
#include "tools/VibrationController.hpp"

namespace Corvane::Project {

void GlobalInstaller::InstallBindings(engine::di::Container& container) {
    // Made here, on the main thread, as the app starts: work that other threads queue (the ad
    // network's callbacks) runs in its per-frame drain, which needs the dispatcher to exist.
    Tools::MainThreadDispatcher::Instance();
    container.BindLive<Tools::AppLifecycleController>(
        [] { return Tools::AppLifecycleController::Instance(); });
    // Unlike the hub above, the runner is bound as one fixed instance, fetched now.
    container.BindQueuedInstance(*Tools::RoutinesController::Instance());
}

void ProjectInstaller::InstallBindings(engine::di::Container& container) {
    // The frame rate is set only if a world exists already; the binding below is made either way.
    if (engine::World* world = engine::World::Current()) world->GetTime().targetFrameRate = kTargetFrameRate;
    // Bound under the vibration interface too, so code that needs only that setting need not know
    // the settings controller.
    container.BindQueuedInstance(*Settings::SettingsController::Instance()).As<Tools::IVibrationSetting>();
}

void RemoteConfigInstaller::InstallBindings(engine::di::Container& container) {
    container.BindQueuedInstance(*Tools::RemoteConfigController::Instance());
}

void VibrationInstaller::InstallBindings(engine::di::Container& container) {
    container.BindQueuedInstance(*Tools::VibrationController::Instance());
}

// Binds the config assets that are set and skips the rest, leaving Validate to report the gaps.
// The levels and traps configs are also initialized here, once each is bound; the game and player
// configs are only bound.
void ConfigsInstaller::InstallBindings(engine::di::Container& container) {
    if (_gameConfigs) container.BindAsset(*_gameConfigs.Get());
    if (_levelsConfigs) {
        container.BindAsset(*_levelsConfigs.Get());
        _levelsConfigs->Initialize();
    }
    if (_trapsConfigs) {
        container.BindAsset(*_trapsConfigs.Get());
        _trapsConfigs->Initialize();
    }
    if (_playerConfig) container.BindAsset(*_playerConfig.Get());
}

// Each missing asset gets its own error under its field's path, so one pass lists them all: with
// the traps and player configs unset, two errors are added.
void ConfigsInstaller::Validate(engine::ContentErrors& errors) const {
    if (!_gameConfigs) errors.Add("/fields/_gameConfigs", "the game configs must be set");
    if (!_levelsConfigs) errors.Add("/fields/_levelsConfigs", "the levels configs must be set");
    if (!_trapsConfigs) errors.Add("/fields/_trapsConfigs", "the traps configs must be set");
    if (!_playerConfig) errors.Add("/fields/_playerConfig", "the player config must be set");
}

}  // namespace Corvane::Project
