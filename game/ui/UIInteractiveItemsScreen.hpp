#pragma once
// The layer of item markers: while the burglar is busy with an interactive item a marker floats over
// it with a ring filling as the item's wait proceeds; when he lets go the marker shrinks away.
// Stage activation or deactivation returns every marker at once and fades the layer in or out.

#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/UIBaseInteractiveItem.hpp"
#include "tools/SimplePoolManager.hpp"
#include "ui/screens/UIShowHidePanel.hpp"

#include <map>
#include <memory>

namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game {
class BaseCharacterController;
class BaseInteractiveItem;
class PlayerCharacterController;
}  // namespace Corvane::Pilfero::Game

namespace Corvane::Pilfero::Game::UI {

class UIInteractiveItemsScreen : public Corvane::UI::Screens::UIShowHidePanel {
  public:
    using Injects = engine::di::Inject<PlayerCharacterController, Project::Game::LevelsController>;
    using Pool = Tools::SimplePoolManager<UIWorthInteractiveItem>;

    /// The marker template.
    engine::Handle<UIWorthInteractiveItem> _baseWorthItem;
    /// Parent of the markers.
    engine::Handle<engine::ui::RectTransform> _rootItems;

    static constexpr auto Fields() {
        using engine::Field;
        using S = UIInteractiveItemsScreen;
        return std::tuple_cat(UIShowHidePanel::Fields(),
                              std::make_tuple(Field("_baseWorthItem", &S::_baseWorthItem),
                                              Field("_rootItems", &S::_rootItems)));
    }

    void Initialize(PlayerCharacterController& playerCharacterController);
    void Initialize(Project::Game::LevelsController& levelsController);

    void OnCharacterInteractiveItem(BaseCharacterController* character, BaseInteractiveItem* item,
                                    bool state);

    /// The marker a character shows now, or nullptr.
    UIWorthInteractiveItem* MarkerOf(const BaseCharacterController& character) const;
    /// Markers taken from the pool and not yet returned (shrinking ones included).
    std::size_t MarkersInUse() const {
        return _timerItemsPoolManager ? _timerItemsPoolManager->UsedCount() : 0;
    }

  private:
    void OnLevelItemSet(int levelId, Project::Game::LevelItem* levelItem);
    void OnLevelStageItemSet(Project::Game::LevelStageItem* stage);
    void OnLevelStageItemActive(Project::Game::LevelStageItem* stage, bool value);
    void CheckPoolManager();
    UIWorthInteractiveItem* CreateItem();
    void DisableItem(UIWorthInteractiveItem* item);
    void ClearItems();

    engine::Handle<PlayerCharacterController> _playerCharacterController;
    std::map<const BaseCharacterController*, engine::Handle<UIWorthInteractiveItem>> _currentItems;
    std::unique_ptr<Pool> _timerItemsPoolManager;
};

}  // namespace Corvane::Pilfero::Game::UI
