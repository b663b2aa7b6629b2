/*
 * Registers the game's UI, colour theme and tutorial components with the engine's type registry,
 * in one flat function with no branches. Everything goes into the registry passed in, and nothing
 * is kept here. A new component of this kind needs its header included above and a line in the
 * function.
 */
#include "project/GameUiTypes.hpp"

#include "engine/composition/RegisterComponent.hpp"
#include "game/ui/UIBaseInteractiveItem.hpp"
#include "game/ui/UIBigTimerNumberItem.hpp"
#include "game/ui/UIBigTimerPanel.hpp"
#include "game/ui/UIEmotionItem.hpp"
#include "game/ui/UIEmotionsContainer.hpp"
#include "game/ui/UIEmotionsScreen.hpp"
#include "game/ui/UIGameMoneyPanel.hpp"
#include "game/ui/UIGameStageInfo.hpp"
#include "game/ui/UIGameStarItem.hpp"
#include "game/ui/UIGameTimerPanel.hpp"
#include "game/ui/UIGameTrapItem.hpp"
#include "game/ui/UIGameTrapTutorItem.hpp"
#include "game/ui/UIGameTrapsScreen.hpp"
#include "game/ui/UIInteractiveItemsScreen.hpp"
#include "project/game/LevelTutorialController.hpp"
#include "project/game/colors/BaseMaterialLevelColors.hpp"
#include "project/game/tutorial/LevelTutorArrowItem.hpp"
#include "project/game/tutorial/LevelTutorTrapItem.hpp"
#include "project/game/tutorial/LevelTutorWorthItem.hpp"
#include "project/game/ui/UIGameTopBarPanel.hpp"
#include "project/game/ui/UILevelExitHintPanel.hpp"
#include "project/game/ui/UITutorHandController.hpp"
#include "project/game/ui/UITutorHandPanel.hpp"

namespace Corvane::Project {

// The types come from two namespaces with similar names. The local alias UI means
// Pilfero::Game::UI, while Game::UI is the one inside Corvane::Project, so the prefix on each line
// decides which type is meant.
void RegisterGameUiTypes(engine::TypeRegistry& registry) {
    using engine::RegisterComponent;
    namespace UI = Pilfero::Game::UI;

    // Colour themes.
    RegisterComponent<Game::MainMaterialLevelColors>(registry);
    RegisterComponent<Game::HouseEnvironmentsLevelColors>(registry);
    RegisterComponent<Game::HouseGroundEnvironmentsLevelColors>(registry);
    RegisterComponent<Game::OutsideEnvironmentsLevelColors>(registry);
    RegisterComponent<Game::OutsideGroundEnvironmentsLevelColors>(registry);

    // HUD and timer.
    RegisterComponent<Game::UI::UIGameTopBarPanel>(registry);
    // Uses the alias, unlike the top bar above, which belongs to the project's own Game::UI.
    RegisterComponent<UI::UIGameStarItem>(registry);
    RegisterComponent<UI::UIGameStageInfo>(registry);
    RegisterComponent<UI::UIGameMoneyPanel>(registry);
    RegisterComponent<UI::UIGameTimerPanel>(registry);
    RegisterComponent<UI::UIBigTimerPanel>(registry);
    RegisterComponent<UI::UIBigTimerNumberItem>(registry);

    // Traps screen.
    RegisterComponent<UI::UIGameTrapsScreen>(registry);
    RegisterComponent<UI::UIGameTrapItem>(registry);
    RegisterComponent<UI::UIGameTrapTutorItem>(registry);

    // Overlays over the scene.
    RegisterComponent<UI::UIEmotionsScreen>(registry);
    RegisterComponent<UI::UIEmotionsContainer>(registry);
    RegisterComponent<UI::UIEmotionItem>(registry);
    RegisterComponent<UI::UIInteractiveItemsScreen>(registry);
    // The marker type that UIInteractiveItemsScreen pools; screen and marker are registered
    // separately, as are the emotion types above.
    RegisterComponent<UI::UIWorthInteractiveItem>(registry);
    // Back to the project's namespace: writing UI:: alone here would look in the wrong one.
    RegisterComponent<Game::UI::UILevelExitHintPanel>(registry);

    // Tutorial: the stage's steps and the swipe hint.
    RegisterComponent<Pilfero::Game::LevelTutorialController>(registry);
    // This step and the controller live in Pilfero::Game, while the trap and arrow steps below
    // come from Project::Game, although all of them serve the tutorial.
    RegisterComponent<Pilfero::Game::LevelTutorWorthItem>(registry);
    RegisterComponent<Game::LevelTutorTrapItem>(registry);
    RegisterComponent<Game::LevelTutorArrowItem>(registry);
    RegisterComponent<Game::UI::UITutorHandController>(registry);
    RegisterComponent<Game::UI::UITutorHandPanel>(registry);
}

}  // namespace Corvane::Project
