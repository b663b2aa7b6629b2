#include "project/PilferoApp.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/composition/CompositionRoot.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/navigation/ColliderNavMeshSources.hpp"
#include "engine/navigation/NavigationWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/prefs/DataDirectory.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/DefaultIcons.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"
#include "engine/ui/UiSystem.hpp"
#include "project/ConfigsInstaller.hpp"
#include "project/GameStateHash.hpp"
#include "project/GlobalInstaller.hpp"
#include "project/InputRouting.hpp"
#include "project/ProjectInstaller.hpp"
#include "project/ProjectTypes.hpp"
#include "project/ScriptTestSteps.hpp"
#include "project/VibrationInstaller.hpp"
#include "project/game/GameLayers.hpp"
#include "project/game/ragdoll/CharacterAnimation.hpp"
#include "tools/PrefsController.hpp"

namespace Corvane::Project {

struct PilferoApp::Installers {
    GlobalInstaller global;
    ProjectInstaller project;
    VibrationInstaller vibration;
    std::shared_ptr<ConfigsInstaller> configs;
};

PilferoApp::PilferoApp() : installers_(std::make_unique<Installers>()) {}
PilferoApp::~PilferoApp() = default;

namespace {
// A scene of the build order is an object template under assets/scenes.
engine::SceneDefinition SceneFromTemplate(engine::World& world, const char* name, const char* path) {
    return {name, [&world, path](engine::Scene& scene) {
                auto* assets = world.GetSystem<engine::AssetDatabase>();
                auto tpl = assets != nullptr ? assets->Load<engine::ObjectTemplate>(path) : nullptr;
                if (!tpl) {
                    engine::log::Error("PilferoApp", "BuildScene", "{}: its template {} cannot be used",
                                       scene.Name(), path);
                    return;
                }
                tpl->Instantiate(world);
            }};
}
}  // namespace

void PilferoApp::AddSystems(engine::World& world) {
    world.AddSystem<engine::PhysicsWorld>();
    engine::AddColliderNavMeshSources(world.AddSystem<engine::NavigationWorld>());
    Game::AddCharacterAnimation(world.AddSystem<engine::AnimationSystem>());
    world.AddSystem<engine::tween::TweenSystem>();
    world.AddSystem<InputRouting>();
    auto& ui = world.AddSystem<engine::ui::UiSystem>();
    // The game's icons are drawn by code into one atlas (stars, coins, buttons, hand, arrow, ...).
    engine::ui::SpriteAtlasBuilder icons;
    engine::ui::AddDefaultIcons(icons);
    ui.Resources().Sprites().AddAtlas(icons.Build());
    world.AddSystem<engine::render::RenderScene>(world);
}

void PilferoApp::Setup(engine::AppContext& app) {
    RegisterProjectTypes(app.registry);
    NameGameLayers();
    AddSystems(app.world);
    Tools::PrefsController::Open(engine::prefs::PrefsFilePath(app.dataDir));

    auto& root = app.world.AddSystem<engine::CompositionRoot>();
    root.Project().AddInstaller(installers_->global);
    root.Project().AddInstaller(installers_->project);
    root.Project().AddInstaller(installers_->vibration);
    installers_->configs = app.assets.Load<ConfigsInstaller>(kConfigsInstallerPath);
    if (installers_->configs)
        root.Project().AddInstaller(*installers_->configs);
    else
        engine::log::Error("PilferoApp", "Setup", "{} cannot be loaded; the configs are not bound",
                           kConfigsInstallerPath);

    app.world.SetBuildOrder({SceneFromTemplate(app.world, "LoadingScene", "scenes/LoadingScene"),
                             SceneFromTemplate(app.world, "GameScene", "scenes/GameScene")});
    engine::log::Info("PilferoApp", "Setup", "{} scenes in the build order",
                      app.world.SceneCountInBuildOrder());
}

void PilferoApp::Shutdown() {
    Tools::PrefsController::Close();
}

engine::AppHooks PilferoApp::Hooks() {
    engine::AppHooks hooks;
    hooks.setup = [this](engine::AppContext& app) { Setup(app); };
    hooks.shutdown = [this](engine::AppContext&) { Shutdown(); };
    hooks.stateHash = [](engine::AppContext& app, engine::StateHasher& hasher) {
        HashGameState(app.world, hasher);
    };
    hooks.testSteps.check = CheckScriptTestStep;
    hooks.testSteps.run = RunScriptTestStep;
    return hooks;
}

}  // namespace Corvane::Project
