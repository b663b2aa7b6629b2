#pragma once
// The layer of emotion icons over the characters' heads: a character whose emotion becomes DANGER
// or ALARM gets an icon of its kind's set (one per character; it changes only by passing through
// NONE), and an icon shrinks away when the emotion returns to NONE. Stage activation or deactivation
// returns every icon at once and fades the layer in or out.

#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "game/characters/ECharacterEmotion.hpp"
#include "game/characters/ECharacterType.hpp"
#include "game/ui/UIEmotionsContainer.hpp"
#include "ui/screens/UIShowHidePanel.hpp"

#include <map>
#include <vector>

namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
class LevelStageItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game {
class BaseCharacterController;
class LevelEnemiesController;
class PlayerCharacterController;
}  // namespace Corvane::Pilfero::Game

namespace Corvane::Pilfero::Game::UI {

class UIEmotionsScreen : public Corvane::UI::Screens::UIShowHidePanel {
  public:
    using Injects = engine::di::Inject<PlayerCharacterController, Project::Game::LevelsController>;

    /// One authored entry of `_emotionContainers`.
    struct ContainerEntry {
        ECharacterType characterType = ECharacterType::NONE;
        engine::Handle<UIEmotionsContainer> container;
        static constexpr auto Fields() {
            return std::make_tuple(engine::Field("characterType", &ContainerEntry::characterType),
                                   engine::Field("container", &ContainerEntry::container));
        }
    };
    /// Character kind to its icon set, as authored.
    using EmotionsDictionary = std::vector<ContainerEntry>;

    EmotionsDictionary _emotionContainers;

    static constexpr auto Fields() {
        return std::tuple_cat(
            UIShowHidePanel::Fields(),
            std::make_tuple(engine::Field("_emotionContainers", &UIEmotionsScreen::_emotionContainers)));
    }

    void Initialize(PlayerCharacterController& playerCharacterController);
    void Initialize(Project::Game::LevelsController& levelsController);

    /// An icon from the container of `characterType`, or nullptr.
    UIEmotionItem* CreateItem(ECharacterType characterType, ECharacterEmotion emotion);
    void DisableItem(UIEmotionItem* item, ECharacterType characterType, ECharacterEmotion emotion);
    void ClearItems();

    /// The icon a character shows now, or nullptr.
    UIEmotionItem* ItemOf(const BaseCharacterController& character) const;
    std::size_t ShownCount() const { return _currentItems.size(); }

    void OnCharacterEmotionChange(BaseCharacterController* character, ECharacterEmotion emotion);

  private:
    UIEmotionsContainer* ContainerOf(ECharacterType characterType) const;
    void OnLevelItemSet(int levelId, Project::Game::LevelItem* levelItem);
    void OnLevelStageItemSet(Project::Game::LevelStageItem* stage);
    void OnLevelStageItemActive(Project::Game::LevelStageItem* stage, bool value);

    engine::Handle<PlayerCharacterController> _playerCharacterController;
    std::map<const BaseCharacterController*, engine::Handle<UIEmotionItem>> _currentItems;
    engine::Handle<LevelEnemiesController> _currentEnemiesController;
};

}  // namespace Corvane::Pilfero::Game::UI
