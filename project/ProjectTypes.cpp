#include "project/ProjectTypes.hpp"

#include "engine/composition/RegisterComponent.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "project/ConfigsInstaller.hpp"
#include "project/SceneInstallers.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/configs/LevelColorsConfig.hpp"
#include "project/configs/LevelsConfigs.hpp"
#include "project/configs/PlayerConfig.hpp"
#include "project/configs/TrapsConfigs.hpp"
#include "tools/AppLifecycleController.hpp"
#include "tools/MainThreadDispatcher.hpp"
#include "tools/ResourcesController.hpp"
#include "tools/RoutinesController.hpp"

namespace Corvane::Project {

void RegisterProjectTypes(engine::TypeRegistry& registry) {
    using engine::RegisterComponent;
    engine::RegisterCompositionTypes(registry);
    RegisterComponent<engine::ui::RectTransform>(registry);
    RegisterComponent<engine::ui::Canvas>(registry);
    RegisterComponent<engine::ui::CanvasScaler>(registry);
    RegisterComponent<engine::ui::CanvasGroup>(registry);
    RegisterComponent<engine::ui::Image>(registry);
    RegisterComponent<engine::ui::Slider>(registry);

    registry.Register<Configs::GameConfigs>();
    registry.Register<Configs::LevelsConfigs>();
    registry.Register<Configs::LevelConfig>();
    registry.Register<Configs::LevelColorsConfig>();
    registry.Register<Configs::PlayerConfig>();
    registry.Register<Configs::TrapsConfigs>();
    registry.Register<Configs::TrapConfig>();
    registry.Register<ConfigsInstaller>();

    RegisterComponent<Tools::AppLifecycleController>(registry);
    RegisterComponent<Tools::RoutinesController>(registry);
    RegisterComponent<Tools::MainThreadDispatcher>(registry);
    RegisterComponent<Tools::ResourcesController>(registry);

    RegisterComponent<UILoadingScreen>(registry);
    RegisterComponent<LoadingInstaller>(registry);
    RegisterComponent<GameSceneInstaller>(registry);
    RegisterComponent<DevGameSceneInstaller>(registry);
    RegisterComponent<Game::GameController>(registry);
    RegisterComponent<Game::DevGameController>(registry);
    RegisterComponent<Game::LevelsController>(registry);
    RegisterComponent<Game::Dev::DevLevelsController>(registry);
    RegisterComponent<Game::UI::UILevelInfoScreen>(registry);
    RegisterComponent<Pilfero::Game::UI::UILevelCompleteScreen>(registry);
    RegisterComponent<Pilfero::Game::UI::UILevelFailedScreen>(registry);
    RegisterComponent<Pilfero::Game::PlayerCharacterController>(registry);
    RegisterComponent<Pilfero::Game::UIGameSwipeControls>(registry);
}

}  // namespace Corvane::Project
