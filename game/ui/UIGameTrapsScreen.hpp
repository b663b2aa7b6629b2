#pragma once
// The row of trap buttons. Which traps are offered and how many charges each has follows from the
// trap configs and the level number (on a trap's own level its first-level charges, later its
// usual ones, fresh whenever a stage becomes active). Dragging a button's icon onto the house
// tints it green where the trap may go and red where not; a green drop places the trap and uses a
// charge. While a trap tutorial step waits, a hand shows the drag to its spot, and only that spot
// takes the trap.

#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/UIGameTrapItem.hpp"
#include "game/ui/UIGameTrapTutorItem.hpp"
#include "tools/SimplePoolManager.hpp"
#include "ui/screens/UIShowHidePanel.hpp"

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <optional>

namespace Corvane::Project::Configs {
class PlayerConfig;
class TrapConfig;
class TrapsConfigs;
}  // namespace Corvane::Project::Configs
namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
class LevelTutorTrapItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game {
class BaseLevelTutorItem;
class BaseTrapInteractiveItem;
class LevelTrapItemsController;
class PlayerCharacterController;
}  // namespace Corvane::Pilfero::Game

namespace Corvane::Pilfero::Game::UI {

class UIGameTrapsScreen : public Corvane::UI::Screens::UIShowHidePanel {
  public:
    using Injects = engine::di::Inject<Project::Game::LevelsController, Project::Configs::TrapsConfigs,
                                       Project::Configs::PlayerConfig, PlayerCharacterController>;
    using Pool = Tools::SimplePoolManager<UIGameTrapItem>;

    /// Parent of the buttons; its layout arranges them.
    engine::Handle<engine::ui::RectTransform> _rootTrapItems;
    /// The button template.
    engine::Handle<UIGameTrapItem> _baseTrapItem;
    engine::Handle<UIGameTrapTutorItem> _tutorHandItem;

    static constexpr auto Fields() {
        using engine::Field;
        using S = UIGameTrapsScreen;
        return std::tuple_cat(UIShowHidePanel::Fields(),
                              std::make_tuple(Field("_rootTrapItems", &S::_rootTrapItems),
                                              Field("_baseTrapItem", &S::_baseTrapItem),
                                              Field("_tutorHandItem", &S::_tutorHandItem)));
    }

    void Initialize(Project::Game::LevelsController& levelsController);
    void Initialize(Project::Configs::TrapsConfigs& trapsConfigs) { _trapsConfigs = &trapsConfigs; }
    void Initialize(Project::Configs::PlayerConfig& playerConfig) { _playerConfig = &playerConfig; }
    void Initialize(PlayerCharacterController& playerCharacterController);

    /// Builds the buttons of the traps offered on level `levelIndex`.
    void InitializeLevelItems(int levelIndex);
    /// Where a trap of `trapConfig` would stand for an icon at `itemPosition` (a UI world point), or
    /// none when it may not go there.
    std::optional<glm::vec3> CheckRaycast(const Project::Configs::TrapConfig& trapConfig,
                                          const glm::vec3& itemPosition);
    std::optional<glm::vec3> CheckRaycast(UIGameTrapItem& trapItem);

    bool IsTutorialActive() const;
    /// The button of a trap kind on the running stage, or nullptr.
    UIGameTrapItem* ItemOf(EInteractiveItemId itemId) const;
    std::size_t ItemCount() const { return _currentItems.size(); }

  protected:
    void OnStart() override;

  private:
    void OnLevelItemSet(int levelIndex, Project::Game::LevelItem* levelItem);
    void OnLevelStageItemSet(Project::Game::LevelStageItem* stage);
    void OnLevelStageItemActive(Project::Game::LevelStageItem* stage, bool value);
    void OnLevelTutorialItemActive(BaseLevelTutorItem* item);
    void OnLevelTutorItemComplete(BaseLevelTutorItem* item);
    void LevelTutorTraItemStartWaiting();
    void OnItemBeginDrag(UIGameTrapItem* item, glm::vec2 position);
    void OnItemDrag(UIGameTrapItem* item, glm::vec2 position);
    void OnItemEndDrag(UIGameTrapItem* item, glm::vec2 position);
    void OnPlaceTrapItem(UIGameTrapItem& item, const glm::vec3& position);
    void SetLevelTutorTrapItem(BaseTrapInteractiveItem* trapItem);
    void ForgetTutorItem();
    std::optional<engine::render::Ray> RayFor(const glm::vec3& itemPosition);
    float PlayerRadius() const;
    void FindCameras();

    Project::Configs::TrapsConfigs* _trapsConfigs = nullptr;
    Project::Configs::PlayerConfig* _playerConfig = nullptr;
    engine::Handle<PlayerCharacterController> _playerCharacterController;
    std::map<EInteractiveItemId, engine::Handle<UIGameTrapItem>> _currentItems;
    std::unique_ptr<Pool> _trapItemsPoolManager;
    engine::Handle<engine::ui::Canvas> _uiCamera;
    engine::Handle<engine::render::Camera> _gameCamera;
    int _currentLevelIndex = -1;
    engine::Handle<LevelTrapItemsController> _levelTrapItemsController;
    engine::Handle<Project::Game::LevelTutorTrapItem> _currentLevelTutorTrapItem;
};

}  // namespace Corvane::Pilfero::Game::UI
