/*
 * Fills the type registry with the types that scene templates and asset files can use, in one
 * function that PilferoApp::Setup calls before it loads an asset. The engine's own groups come
 * first, then the config and installer assets, then the game's components, with the HUD types last
 * through RegisterGameUiTypes. Two forms are used: registry.Register for asset types and
 * RegisterComponent for types that sit on game objects. The calls pass types and no instances, so
 * the order matters just where one registration checks for another.
 */
#include "project/ProjectTypes.hpp"

#include "ads/AdsInstaller.hpp"
#include "ads/MediationAdsConfigs.hpp"
#include "analytics/AnalyticsConfigs.hpp"
#include "analytics/AnalyticsInstaller.hpp"
#include "engine/composition/RegisterComponent.hpp"
#include "engine/navigation/NavigationTypes.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/UiTypes.hpp"
#include "extensions/UICanvasCameraSetter.hpp"
#include "game/HouseLayout.hpp"
#include "game/LevelEnterExitController.hpp"
#include "game/PropLook.hpp"
#include "game/enemies/EnemyCharacterController.hpp"
#include "game/enemies/EnemyCharacterMovePath.hpp"
#include "game/enemies/EnemySleepingZone.hpp"
#include "game/enemies/LevelEnemiesController.hpp"
#include "game/items/BaseInteractiveZone.hpp"
#include "game/items/LevelWorthItemsController.hpp"
#include "game/items/WorthMoneyInteractiveItem.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/player/PlayerCharacterMoveController.hpp"
#include "game/traps/LevelTrapItemsController.hpp"
#include "game/traps/TrapForceInteractiveItem.hpp"
#include "game/traps/TrapStunInteractiveItem.hpp"
#include "game/ui/UIGameSwipeControls.hpp"
#include "game/ui/UIResultScreens.hpp"
#include "project/ConfigsInstaller.hpp"
#include "project/GameUiTypes.hpp"
#include "project/SceneInstallers.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/configs/LevelColorsConfig.hpp"
#include "project/configs/LevelsConfigs.hpp"
#include "project/configs/PlayerConfig.hpp"
#include "project/configs/TrapsConfigs.hpp"
#include "project/game/DevLevelsController.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelItem.hpp"
#include "project/game/LevelsController.hpp"
#include "project/game/ragdoll/RagdollCameraTypes.hpp"
#include "project/game/ui/UILevelInfoScreen.hpp"
#include "tools/AppLifecycleController.hpp"
#include "tools/MainThreadDispatcher.hpp"
#include "tools/ResourcesController.hpp"
#include "tools/RoutinesController.hpp"
#include "tools/cheats/UICheatActivator.hpp"
#include "tools/field_of_view/FieldOfView.hpp"
#include "ui/UiScreensTypes.hpp"

namespace Corvane::Project {

// A type that a template or asset is to use needs a line here or in one of the group functions
// called below. Installers that PilferoApp makes in code, such as GlobalInstaller, have no line,
// since they are not loaded from an asset.
void RegisterProjectTypes(engine::TypeRegistry& registry) {
    using engine::RegisterComponent;
    // The group functions keep lists of their own; look there before adding a line for an engine
    // type.
    engine::RegisterCompositionTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    UI::RegisterUiScreensTypes(registry);
    // Has to stay ahead of RegisterRagdollCameraTypes, which adds Camera just when it is missing;
    // moved below it, this line would register Camera a second time.
    RegisterComponent<engine::render::Camera>(registry);
    RegisterComponent<engine::render::MeshRenderer>(registry);
    RegisterComponent<engine::render::ParticleSystem>(registry);
    engine::RegisterNavigationTypes(registry);
    RegisterRagdollCameraTypes(registry);  // after Camera: it adds Camera and Animator only when missing
    RegisterComponent<Tools::UICanvasCameraSetter>(registry);

    // A config set and its single entry, such as LevelsConfigs and LevelConfig, are separate types
    // and are registered one by one.
    registry.Register<Configs::GameConfigs>();
    registry.Register<Configs::LevelsConfigs>();
    registry.Register<Configs::LevelConfig>();
    registry.Register<Configs::LevelColorsConfig>();
    registry.Register<Configs::PlayerConfig>();
    registry.Register<Configs::TrapsConfigs>();
    registry.Register<Configs::TrapConfig>();
    // Setup loads this type from kConfigsInstallerPath, so it must be known by then; if that load
    // fails, the game, levels, traps and player configs are not bound.
    registry.Register<ConfigsInstaller>();
    registry.Register<Ads::MediationAdsConfigs>();
    // Setup loads this one in the same way from kAdsInstallerPath, and gives it the SDK key
    // afterwards.
    registry.Register<Ads::AdsInstaller>();
    registry.Register<Analytics::AnalyticsConfigs>();
    registry.Register<Analytics::AnalyticsInstaller>();
    RegisterComponent<Tools::UICheatActivator>(registry);

    // The hub, the runner and the dispatcher are components too, though GlobalInstaller gets them
    // through Instance() and not from a template.
    RegisterComponent<Tools::AppLifecycleController>(registry);
    RegisterComponent<Tools::RoutinesController>(registry);
    RegisterComponent<Tools::MainThreadDispatcher>(registry);
    RegisterComponent<Tools::ResourcesController>(registry);

    RegisterComponent<UILoadingScreen>(registry);
    RegisterComponent<LoadingInstaller>(registry);
    RegisterComponent<GameSceneInstaller>(registry);
    // The development installer and its controllers are registered without a condition, so they
    // are present in the registry on a normal run as well.
    RegisterComponent<DevGameSceneInstaller>(registry);
    RegisterComponent<Game::GameController>(registry);
    RegisterComponent<Game::DevGameController>(registry);
    RegisterComponent<Game::LevelsController>(registry);
    RegisterComponent<Game::Dev::DevLevelsController>(registry);
    RegisterComponent<Game::UI::UILevelInfoScreen>(registry);
    // The Pilfero prefix cannot be dropped: a bare Game is looked up from Corvane::Project
    // outward, so it names a different namespace from Pilfero::Game.
    RegisterComponent<Pilfero::Game::UI::UILevelCompleteScreen>(registry);
    RegisterComponent<Pilfero::Game::UI::UILevelFailedScreen>(registry);
    RegisterComponent<Pilfero::Game::PlayerCharacterController>(registry);
    RegisterComponent<Pilfero::Game::UI::UIGameSwipeControls>(registry);
    RegisterComponent<Pilfero::Game::PlayerCharacterMoveController>(registry);
    RegisterComponent<Pilfero::Game::CharacterMoveController>(registry);
    RegisterComponent<Pilfero::Game::CharacterAnimatorController>(registry);

    // The level flow and the stage world.
    RegisterComponent<Game::LevelItem>(registry);
    RegisterComponent<Game::LevelStageItem>(registry);
    RegisterComponent<Pilfero::Game::LevelEnemiesController>(registry);
    RegisterComponent<Pilfero::Game::LevelWorthItemsController>(registry);
    RegisterComponent<Pilfero::Game::LevelTrapItemsController>(registry);
    RegisterComponent<Pilfero::Game::LevelEnterExitController>(registry);
    RegisterComponent<Pilfero::Game::LevelEnterItem>(registry);
    RegisterComponent<Pilfero::Game::LevelExitItem>(registry);
    RegisterComponent<Pilfero::Game::EntranceDoorItem>(registry);
    RegisterComponent<Pilfero::Game::LevelStageLimitCollider>(registry);
    RegisterComponent<Pilfero::Game::EnemyCharacterController>(registry);
    // The enemy has movement and animator types of its own, registered beside the general
    // CharacterMoveController and CharacterAnimatorController above.
    RegisterComponent<Pilfero::Game::EnemyCharacterMoveController>(registry);
    RegisterComponent<Pilfero::Game::EnemyCharacterAnimatorController>(registry);
    RegisterComponent<Pilfero::Game::EnemyCharacterMovePath>(registry);
    RegisterComponent<Pilfero::Game::EnemySleepingZone>(registry);
    RegisterComponent<Tools::FieldOfView>(registry);
    RegisterComponent<Pilfero::Game::WorthMoneyInteractiveItem>(registry);
    RegisterComponent<Pilfero::Game::BaseInteractiveZone>(registry);
    // The force and stun traps have a line apiece; a new kind of trap needs its own before a level
    // template can use it.
    RegisterComponent<Pilfero::Game::TrapForceInteractiveItem>(registry);
    RegisterComponent<Pilfero::Game::TrapStunInteractiveItem>(registry);
    RegisterComponent<Pilfero::Game::HouseLayout>(registry);
    RegisterComponent<Pilfero::Game::PropLook>(registry);

    // The HUD, overlay, tutorial and colour-theme components have their own list behind this call,
    // so a new one of those belongs there.
    RegisterGameUiTypes(registry);
}

}  // namespace Corvane::Project
