/*
 * Fills the containers of the loading and game scenes. The objects authored in a scene arrive
 * through handles and are bound as existing instances, while the plain controllers are created by
 * the container through BindNew. Each InstallBindings runs its helpers in a fixed order, screens
 * first and created controllers last.
 */
#include "project/SceneInstallers.hpp"

#include "game/PlayerMoneyController.hpp"

#include "engine/di/Container.hpp"
#include "engine/log/Log.hpp"

namespace Corvane::Project {

namespace {
// Authored references may be missing; a missing one is reported and skipped.
template <class T>
void BindIfSet(engine::di::Container& container, const engine::Handle<T>& handle, const char* field) {
    // The container receives a reference to the scene's own object, not a new one. A null handle
    // only logs `field`, so the remaining bindings of that installer still go ahead.
    if (T* object = handle.Get())
        container.BindInstance(*object);
    else
        engine::log::Warning("SceneInstaller", "Bind", "{} is not set", field);
}
}  // namespace

void LoadingInstaller::InstallBindings(engine::di::Container& container) {
    BindUI(container);
    BindControllers(container);
}

void LoadingInstaller::BindUI(engine::di::Container& container) {
    BindIfSet(container, _loadingScreen, "_loadingScreen");
}

void LoadingInstaller::BindControllers(engine::di::Container& container) {
    container.BindNew<LoadingController>();
}

// The three steps are virtual, so a derived installer can replace one group of bindings and keep
// this order for the others.
void GameSceneInstaller::InstallBindings(engine::di::Container& container) {
    BindUI(container);
    BindSceneControllers(container);
    BindControllers(container);
}

void GameSceneInstaller::BindUI(engine::di::Container& container) {
    BindIfSet(container, _levelInfoScreen, "_levelInfoScreen");
    BindIfSet(container, _gameSwipeControls, "_gameSwipeControls");
    BindIfSet(container, _levelCompleteScreen, "_levelCompleteScreen");
    BindIfSet(container, _levelFailedScreen, "_levelFailedScreen");
}

void GameSceneInstaller::BindSceneControllers(engine::di::Container& container) {
    BindIfSet(container, _gameController, "_gameController");
    BindIfSet(container, _levelsController, "_levelsController");
    BindIfSet(container, _playerCharacterController, "_playerCharacterController");
}

void GameSceneInstaller::BindControllers(engine::di::Container& container) {
    container.BindNew<Pilfero::Game::PlayerMoneyController>();
}

}  // namespace Corvane::Project
