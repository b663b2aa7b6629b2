/*
 * Replaces the normal choice of level with one fixed config and one level object from the scene.
 * OnCreate hides that object, SetLevelConfig announces the config under the current index, and
 * LoadLevelItemTemplate hands out a factory that clones the object.
 */
#include "project/game/DevLevelsController.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/Cloning.hpp"
#include "engine/core/World.hpp"

namespace Corvane::Project::Game::Dev {

void DevLevelsController::OnCreate() {
    // The hand-placed level is only a template here; a copy of it is played.
    if (auto* level = _devLevelItem.Get()) level->GetGameObject().SetActive(false);
}

void DevLevelsController::SetLevelConfig(const std::function<void(int, Configs::LevelConfig*)>& callback) {
    const int index = _currentLevelIndex;
    SetLevelConfig(index, _devLevelConfig.Get());
    if (callback) callback(index, _devLevelConfig.Get());
}

bool DevLevelsController::LoadLevelItemTemplate(Configs::LevelConfig*,
                                                const std::function<void(LevelFactory)>& callback) {
    engine::Handle<LevelItem> source = _devLevelItem;
    auto* assets = GetWorld().GetSystem<engine::AssetDatabase>();
    // A null factory tells the callback that there is nothing to build; the result is true either
    // way because the callback has already run.
    if (!source || assets == nullptr) {
        callback(nullptr);
        return true;
    }
    const engine::TypeRegistry* registry = &assets->Registry();
    callback([source, registry](engine::Transform* parent) -> engine::GameObject* {
        // The factory may be called later, so the captured handle is tested again in case the
        // level object is gone by then.
        if (!source) return nullptr;
        engine::GameObject& copy = engine::Clone(source->GetGameObject(), parent, *registry);
        // OnCreate switched the source off, so the copy has to be switched on to be playable.
        copy.SetActive(true);
        return &copy;
    });
    return true;
}

}  // namespace Corvane::Project::Game::Dev
