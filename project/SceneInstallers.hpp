/*
 * Declares which authored objects and controllers the loading and game scenes offer for injection.
 * An installer's public handles are listed by Fields(), and InstallBindings then hands them to the
 * container through the Bind helpers. The loading installer is closed, with private helpers, while
 * the game installer leaves its steps open to derived classes.
 */
#pragma once
// Per-scene composition: the loading scene's and the game scene's installers.

#include "engine/composition/SceneInstaller.hpp"
#include "engine/core/Fields.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/ui/UIGameSwipeControls.hpp"
#include "game/ui/UIResultScreens.hpp"
#include "project/UILoadingScreen.hpp"
#include "project/game/DevLevelsController.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"
#include "project/game/ui/UILevelInfoScreen.hpp"

namespace Corvane::Project {

class LoadingInstaller : public engine::SceneInstaller {
  public:
    // May be null; binding then logs a warning and leaves the screen out.
    engine::Handle<UILoadingScreen> _loadingScreen;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_loadingScreen", &LoadingInstaller::_loadingScreen));
    }

    void InstallBindings(engine::di::Container& container) override;

  private:
    void BindUI(engine::di::Container& container);
    void BindControllers(engine::di::Container& container);
};

class GameSceneInstaller : public engine::SceneInstaller {
  public:
    // This handle and the next three are bound by BindUI; the last three belong to
    // BindSceneControllers.
    engine::Handle<Game::UI::UILevelInfoScreen> _levelInfoScreen;
    engine::Handle<Pilfero::Game::UIGameSwipeControls> _gameSwipeControls;
    engine::Handle<Pilfero::Game::UI::UILevelCompleteScreen> _levelCompleteScreen;
    engine::Handle<Pilfero::Game::UI::UILevelFailedScreen> _levelFailedScreen;
    engine::Handle<Game::GameController> _gameController;
    engine::Handle<Game::LevelsController> _levelsController;
    engine::Handle<Pilfero::Game::PlayerCharacterController> _playerCharacterController;

    // Pairs each handle with its name. A new handle needs an entry here as well as a BindIfSet
    // call in the matching helper, because neither list is derived from the other.
    static constexpr auto Fields() {
        using engine::Field;
        using I = GameSceneInstaller;
        return std::make_tuple(Field("_levelInfoScreen", &I::_levelInfoScreen),
                               Field("_gameSwipeControls", &I::_gameSwipeControls),
                               Field("_levelCompleteScreen", &I::_levelCompleteScreen),
                               Field("_levelFailedScreen", &I::_levelFailedScreen),
                               Field("_gameController", &I::_gameController),
                               Field("_levelsController", &I::_levelsController),
                               Field("_playerCharacterController", &I::_playerCharacterController));
    }

    void InstallBindings(engine::di::Container& container) override;

  protected:
    // An override replaces the whole group, so it has to call the base version to keep the game
    // scene's own bindings.
    virtual void BindUI(engine::di::Container& container);
    virtual void BindSceneControllers(engine::di::Container& container);
    virtual void BindControllers(engine::di::Container& container);
};

/// The development scene's installer: the game scene's, unchanged.
class DevGameSceneInstaller : public GameSceneInstaller {};

}  // namespace Corvane::Project
