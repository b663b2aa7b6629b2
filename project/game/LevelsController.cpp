/*
 * Carries a level change from the current index to a running level: theme and config are selected
 * and announced, a template is loaded, and a level item is built from it, checked, adopted and
 * shown. LoadCurrentLevelItem starts that chain through callbacks and OnTemplateLoaded finishes
 * it. _currentLevelItem links the two ends: it is emptied before the load and filled by
 * SetLevelItem, so finding it empty at the end means that no usable level was built.
 */
#include "project/game/LevelsController.hpp"

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "tools/PrefsController.hpp"
#include "tools/ResourcesController.hpp"

namespace Corvane::Project::Game {

void LevelsController::Initialize() {
    _currentLevelIndex = Tools::PrefsController::GetInt(Tools::EPrefsKey::player_level_current, 0);
}

void LevelsController::OnDestroy() {
    if (auto* assets = GetWorld().GetSystem<engine::AssetDatabase>()) assets->UnloadUnused();
}

void LevelsController::SetLevelConfig(const std::function<void(int, Configs::LevelConfig*)>& callback) {
    // The index is read once, so both events and the callback report the same level even if a
    // listener advances the counter.
    const int index = _currentLevelIndex;
    Configs::LevelConfig* config =
        _levelsConfigs != nullptr ? _levelsConfigs->GetLevelConfig(index, true) : nullptr;
    // The theme goes out before the config, so onLevelConfigSet listeners already find the new
    // theme in GetCurrentLevelColorsConfig.
    SetLevelColorsConfig(index,
                         _levelsConfigs != nullptr ? _levelsConfigs->GetLevelColorConfig(index) : nullptr);
    SetLevelConfig(index, config);
    if (callback) callback(index, config);
}

void LevelsController::SetLevelColorsConfig(int index, Configs::LevelColorsConfig* levelColorsConfig) {
    _currentLevelColorsConfig = levelColorsConfig;
    onLevelColorsConfigSet.Raise(index, levelColorsConfig);
}

void LevelsController::SetLevelConfig(int index, Configs::LevelConfig* levelConfig) {
    _currentLevelConfig = levelConfig;
    onLevelConfigSet.Raise(index, levelConfig);
}

void LevelsController::SetLevelItem(int levelId, LevelItem* levelItem) {
    levelItem->Initialize();
    levelItem->SetConfigs(_gameConfigs, _levelsConfigs, _currentLevelConfig);
    // Stored before Restart and the event, so code run by either can already reach the new item
    // through GetCurrentLevelItem.
    _currentLevelItem = levelItem;
    levelItem->Restart(true);
    onLevelItemSet.Raise(levelId, levelItem);
}

bool LevelsController::HideCurrentLevelItem(const std::function<void()>& callback) {
    engine::log::Info("LevelsController", "HideCurrentLevelItem", "");
    return HideLevelItem(_currentLevelItem.Get(), callback);
}

bool LevelsController::HideLevelItem(LevelItem* levelItem, const std::function<void()>& callback) {
    if (levelItem == nullptr) return false;
    levelItem->SetActive(false);
    levelItem->HideCurrentLevelStageItem(nullptr);
    levelItem->GetGameObject().SetActive(false);
    // levelItem must not be used after this call: during a level change the callback hands it over
    // for destruction.
    if (callback) callback();
    return true;
}

bool LevelsController::ShowCurrentLevelItem(const std::function<void()>& callback) {
    engine::log::Info("LevelsController", "ShowCurrentLevelItem", "");
    return ShowLevelItem(_currentLevelItem.Get(), callback);
}

bool LevelsController::ShowLevelItem(LevelItem* levelItem, const std::function<void()>& callback) {
    if (levelItem == nullptr) return false;
    levelItem->GetGameObject().SetActive(true);
    levelItem->LoadNextStageItem(nullptr);
    if (callback) callback();
    return true;
}

void LevelsController::LoadCurrentLevelItem(const std::function<void(bool)>& callback) {
    engine::log::Info("LevelsController", "LoadNextLevelItem", "");
    LevelItem* old = _currentLevelItem.Get();
    // The handle is cleared before the old level goes, so a failed load leaves no current level
    // rather than the old one.
    _currentLevelItem.Reset();
    if (old != nullptr) HideLevelItem(old, [this, old] { UnloadLevelItem(old); });
    SetLevelConfig([this, callback](int levelId, Configs::LevelConfig* config) {
        outstandingLoads_ = 1;
        LoadLevelItemTemplate(config, [this, levelId, config, callback](const LevelFactory& factory) {
            OnTemplateLoaded(levelId, config, factory, callback);
        });
    });
}

void LevelsController::OnTemplateLoaded(int levelId, Configs::LevelConfig* config,
                                        const LevelFactory& factory,
                                        const std::function<void(bool)>& callback) {
    if (factory) {
        engine::GameObject* clone = factory(_rootTransform.Get());
        LevelItem* item = clone != nullptr ? clone->GetComponent<LevelItem>() : nullptr;
        // Empty text means the level is accepted. The tests run in order, so item is dereferenced
        // only once both clone and component exist; without a config the stage check is passed
        // over.
        std::string problem = clone == nullptr ? "it could not be built"
                              : item == nullptr
                                  ? "its root has no LevelItem"
                                  : (config != nullptr ? item->CheckStagesWorth(*config) : std::string());
        if (!problem.empty()) {
            engine::log::Error("LevelsController", "LoadCurrentLevelItem", "level {} ({}): {}; it is skipped",
                               levelId, config != nullptr ? config->GetResourcesPath() : std::string("?"),
                               problem);
            if (clone != nullptr) GetWorld().DestroyImmediate(*clone);
        } else {
            clone->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            SetLevelItem(levelId, item);
        }
    }
    // LoadCurrentLevelItem sets the count to 1, so one answer brings it to 0 and goes on to show
    // the level; a count of 2 would return here and wait for the other.
    if (--outstandingLoads_ > 0) return;
    // Capturing callback by reference works because ShowLevelItem runs the lambda before it
    // returns. With no current level it returns false without running it, and the failure is
    // reported below.
    const bool shown = ShowLevelItem(_currentLevelItem.Get(), [this, &callback] {
        if (auto* level = _currentLevelItem.Get()) level->SetActive(true);
        if (callback) callback(true);
    });
    if (!shown && callback) callback(false);
}

// Reuses the level already built, with no load and no config, theme or item event. False means
// there was none to restart, and callback is not run.
bool LevelsController::RestartLevelItem(bool, const std::function<void()>& callback) {
    LevelItem* level = _currentLevelItem.Get();
    if (level == nullptr) return false;
    level->SetActive(false);
    level->Restart(true);
    ShowCurrentLevelItem([this, &callback] {
        if (auto* current = _currentLevelItem.Get()) current->SetActive(true);
        if (callback) callback();
    });
    return true;
}

bool LevelsController::LoadLevelItemTemplate(Configs::LevelConfig* levelConfig,
                                             const std::function<void(LevelFactory)>& callback) {
    if (levelConfig == nullptr) return false;
    Tools::ResourcesController* resources = Tools::ResourcesController::Instance();
    engine::World* world = &GetWorld();
    resources->LoadAsset<engine::ObjectTemplate>(
        levelConfig->GetResourcesPath(),
        [world, callback](const std::shared_ptr<engine::ObjectTemplate>& tpl) {
            if (!tpl) {
                callback(nullptr);
                return;
            }
            // The factory shares ownership of the template, which stays alive for as long as a
            // copy of the factory exists.
            callback([world, tpl](engine::Transform* parent) { return tpl->Instantiate(*world, parent); });
        });
    return true;
}

void LevelsController::UnloadLevelItem(LevelItem* levelItem) {
    if (levelItem == nullptr) return;
    GetWorld().Destroy(levelItem->GetGameObject());
    Tools::ResourcesController::Instance()->UnloadUnusedAssets();
}

}  // namespace Corvane::Project::Game
