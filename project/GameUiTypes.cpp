#include "project/GameUiTypes.hpp"

#include "engine/composition/RegisterComponent.hpp"
#include "game/ui/UIBigTimerNumberItem.hpp"
#include "game/ui/UIBigTimerPanel.hpp"
#include "game/ui/UIGameMoneyPanel.hpp"
#include "game/ui/UIGameStageInfo.hpp"
#include "game/ui/UIGameStarItem.hpp"
#include "game/ui/UIGameTimerPanel.hpp"
#include "project/game/colors/BaseMaterialLevelColors.hpp"
#include "project/game/ui/UIGameTopBarPanel.hpp"
#include "project/game/ui/UITutorHandController.hpp"
#include "project/game/ui/UITutorHandPanel.hpp"

namespace Corvane::Project {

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
    RegisterComponent<UI::UIGameStarItem>(registry);
    RegisterComponent<UI::UIGameStageInfo>(registry);
    RegisterComponent<UI::UIGameMoneyPanel>(registry);
    RegisterComponent<UI::UIGameTimerPanel>(registry);
    RegisterComponent<UI::UIBigTimerPanel>(registry);
    RegisterComponent<UI::UIBigTimerNumberItem>(registry);

    // Swipe hint.
    RegisterComponent<Game::UI::UITutorHandController>(registry);
    RegisterComponent<Game::UI::UITutorHandPanel>(registry);
}

}  // namespace Corvane::Project
