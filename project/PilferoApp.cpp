#include "project/PilferoApp.hpp"

#include "ads/AdsInstaller.hpp"
#include "analytics/AnalyticsInstaller.hpp"
#include "engine/animation/AnimationSystem.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/composition/CompositionRoot.hpp"
#include "engine/composition/SceneComposition.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/navigation/ColliderNavMeshSources.hpp"
#include "engine/navigation/NavigationWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/prefs/DataDirectory.hpp"
#include "engine/render/DebugGuiLayer.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/TextureSources.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/items/ItemAnimation.hpp"
#include "project/ConfigsInstaller.hpp"
#include "project/GameStateHash.hpp"
#include "project/GlobalInstaller.hpp"
#include "project/IconAtlas.hpp"
#include "project/InputRouting.hpp"
#include "project/LocalServices.hpp"
#include "project/ProjectInstaller.hpp"
#include "project/ProjectTypes.hpp"
#include "project/RemoteConfigInstaller.hpp"
#include "project/ScriptTestSteps.hpp"
#include "project/StartupProgress.hpp"
#include "project/VibrationInstaller.hpp"
#include "project/game/GameLayers.hpp"
#include "project/game/ragdoll/CharacterAnimation.hpp"
#include "social/SocialInstaller.hpp"
#include "tools/MainThreadDispatcher.hpp"
#include "tools/PrefsController.hpp"
#include "tools/cheats/CheatsInstaller.hpp"

#include <future>

namespace Corvane::Project {

struct PilferoApp::Installers {
    GlobalInstaller global;
    ProjectInstaller project;
    std::unique_ptr<LocalServices> services;
    std::unique_ptr<LocalServicesInstaller> localServices;
    std::shared_ptr<Ads::AdsInstaller> ads;
    std::shared_ptr<Analytics::AnalyticsInstaller> analytics;
    Social::SocialInstaller social;
    RemoteConfigInstaller remoteConfig;
    VibrationInstaller vibration;
    Tools::CheatsInstaller cheats;
    std::shared_ptr<ConfigsInstaller> configs;
    // The icon atlas read or painted while the window opens; taken by the first setup.
    std::future<engine::ui::SpriteAtlas> icons;
};

PilferoApp::PilferoApp() : installers_(std::make_unique<Installers>()) {}
// Defined here, where Installers is a complete type; unique_ptr could not delete it from the
// header.
PilferoApp::~PilferoApp() = default;

namespace {
// A scene of the build order is an object template under assets/scenes.
engine::SceneDefinition SceneFromTemplate(engine::World& world, const char* name, const char* path) {
    return {
        name, [&world, path](engine::Scene& scene) {
            auto* assets = world.GetSystem<engine::AssetDatabase>();
            auto tpl = assets != nullptr ? assets->Load<engine::ObjectTemplate>(path) : nullptr;
            if (!tpl) {
                engine::log::Error("PilferoApp", "BuildScene", "{}: its template {} cannot be used",
                                   scene.Name(), path);
                world.FailRun(scene.Name() + ": its template " + path + " cannot be used");
                return;
            }
            engine::GameObject* root = tpl->Instantiate(world);
            // Without its composition a scene binds nothing and starts nothing: the loading
            // scene would show its first frame for ever.
            if (root == nullptr || root->GetComponentInChildren<engine::SceneComposition>(true) == nullptr) {
                engine::log::Error("PilferoApp", "BuildScene",
                                   "{}: its template {} holds no SceneComposition", scene.Name(), path);
                world.FailRun(scene.Name() + ": its template " + path +
                              " holds no SceneComposition, so nothing would run");
            }
        }};
}
}  // namespace

void PilferoApp::AddSystems(engine::World& world, engine::ui::SpriteAtlas icons) {
    SetGameLayerCollisions(world.AddSystem<engine::PhysicsWorld>());
    engine::AddColliderNavMeshSources(world.AddSystem<engine::NavigationWorld>());
    auto& animation = world.AddSystem<engine::AnimationSystem>();
    Game::AddCharacterAnimation(animation);
    Pilfero::Game::AddItemAnimation(animation);
    world.AddSystem<engine::tween::TweenSystem>();
    world.AddSystem<InputRouting>();
    world.AddSystem<engine::render::DebugGuiLayer>();
    auto& ui = world.AddSystem<engine::ui::UiSystem>(world);
    // The game's icons (stars, coins, buttons, hand, arrow, ...) in one atlas. Its texture is named
    // here, on the world's thread, so the ids of the UI's textures follow the same order in every run
    // whichever thread read or painted it.
    if (icons.texture) icons.texture->id = engine::ui::NextTextureId();
    ui.Resources().Sprites().AddAtlas(icons);
    world.AddSystem<engine::render::RenderScene>(world);
}

void PilferoApp::Setup(engine::AppContext& app) {
    if (const std::string problem = app.assets.RootProblem(); !problem.empty()) {
        app.world.FailRun(problem + " (give the game's assets with --assets DIR)");
        return;
    }
    RegisterProjectTypes(app.registry);
    NameGameLayers();
    AddSystems(app.world, installers_->icons.valid() ? installers_->icons.get() : LoadIconAtlas(app.dataDir));
    Tools::PrefsController::Open(engine::prefs::PrefsFilePath(app.dataDir));

    // Reports from the services' threads reach the game through the main-thread queue: it is
    // drained from the first frame on.
    Tools::MainThreadDispatcher::Instance();
    installers_->services = std::make_unique<LocalServices>(app.dataDir, app.options);
    installers_->services->Attach(app.world);
    installers_->localServices = std::make_unique<LocalServicesInstaller>(*installers_->services);

    auto& root = app.world.AddSystem<engine::CompositionRoot>();
    root.Project().AddInstaller(installers_->global);
    root.Project().AddInstaller(installers_->project);
    // The services: the local stand-ins first, then ads, analytics, social, remote settings,
    // haptics and the developer menu.
    root.Project().AddInstaller(*installers_->localServices);
    installers_->ads = app.assets.Load<Ads::AdsInstaller>(kAdsInstallerPath);
    if (installers_->ads) {
        installers_->ads->SetSdkKey(installers_->services->AdsSdkKey());
        root.Project().AddInstaller(*installers_->ads);
    } else {
        engine::log::Error("PilferoApp", "Setup", "{} cannot be loaded; there are no ads", kAdsInstallerPath);
    }
    installers_->analytics = app.assets.Load<Analytics::AnalyticsInstaller>(kAnalyticsInstallerPath);
    if (installers_->analytics)
        root.Project().AddInstaller(*installers_->analytics);
    else
        engine::log::Error("PilferoApp", "Setup", "{} cannot be loaded; no analytics is sent",
                           kAnalyticsInstallerPath);
    root.Project().AddInstaller(installers_->social);
    root.Project().AddInstaller(installers_->remoteConfig);
    root.Project().AddInstaller(installers_->vibration);
    root.Project().AddInstaller(installers_->cheats);
    installers_->configs = app.assets.Load<ConfigsInstaller>(kConfigsInstallerPath);
    if (installers_->configs)
        root.Project().AddInstaller(*installers_->configs);
    else {
        engine::log::Error("PilferoApp", "Setup", "{} cannot be loaded; the configs are not bound",
                           kConfigsInstallerPath);
        app.world.FailRun(std::string("the configs ") + kConfigsInstallerPath + " cannot be loaded");
    }

    app.world.SetBuildOrder({SceneFromTemplate(app.world, "LoadingScene", "scenes/LoadingScene"),
                             SceneFromTemplate(app.world, "GameScene", "scenes/GameScene")});
    engine::log::Info("PilferoApp", "Setup", "{} scenes in the build order",
                      app.world.SceneCountInBuildOrder());
}

void PilferoApp::Prepare(const std::filesystem::path& dataDir) {
    // Reading the cache, or painting the icons on a miss, needs no window: it runs while the GL
    // driver starts.
    installers_->icons = std::async(std::launch::async, [dataDir] { return LoadIconAtlas(dataDir); });
}

void PilferoApp::Shutdown() {
    // The services' threads stop before the objects they call back go with the world.
    if (installers_->services) installers_->services->Shutdown();
    // Closing follows the services' stop, so their threads are done by the time the store goes.
    Tools::PrefsController::Close();
}

engine::AppHooks PilferoApp::Hooks() {
    engine::AppHooks hooks;
    hooks.prepare = [this](const engine::AppOptions&, const std::filesystem::path& dataDir) {
        Prepare(dataDir);
    };
    hooks.setup = [this](engine::AppContext& app) { Setup(app); };
    hooks.shutdown = [this](engine::AppContext&) { Shutdown(); };
    hooks.stateHash = [](engine::AppContext& app, engine::StateHasher& hasher) {
        HashGameState(app.world, hasher);
    };
    hooks.testSteps.check = CheckScriptTestStep;
    hooks.testSteps.run = RunScriptTestStep;
    hooks.progress = [](engine::AppContext& app) { return StartupProgress(app.world); };
    return hooks;
}

}  // namespace Corvane::Project
