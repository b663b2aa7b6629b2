#pragma once
// Puts the game together on the engine's app loop: types, the local services, app-wide installers,
// the preferences file and the build order (the loading scene, then the game scene).

#include "engine/platform/App.hpp"

#include <filesystem>
#include <memory>

namespace engine::ui {
struct SpriteAtlas;
}

namespace Corvane::Project {

/// Scenes of the build order.
inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;
inline constexpr const char* kConfigsInstallerPath = "configs/ConfigsInstaller";
inline constexpr const char* kAdsInstallerPath = "configs/AdsInstaller";
inline constexpr const char* kAnalyticsInstallerPath = "configs/AnalyticsInstaller";

/// What the game keeps alive for the app's whole run.
class PilferoApp {
  public:
    PilferoApp();
    ~PilferoApp();
    PilferoApp(const PilferoApp&) = delete;
    PilferoApp& operator=(const PilferoApp&) = delete;

    /// Call before the window opens: starts reading (or painting) the icon atlas on a thread.
    void Prepare(const std::filesystem::path& dataDir);
    /// Call from the app's setup hook.
    void Setup(engine::AppContext& app);
    /// Call from the app's shutdown hook: saves and closes the preferences.
    void Shutdown();

    /// The engine systems every world of the game runs: physics, navigation, animation, tweens, UI
    /// with `icons` as its sprites.
    static void AddSystems(engine::World& world, engine::ui::SpriteAtlas icons);

    /// Hooks for engine::RunApp that set this app up and shut it down.
    engine::AppHooks Hooks();

  private:
    struct Installers;
    std::unique_ptr<Installers> installers_;
};

}  // namespace Corvane::Project
