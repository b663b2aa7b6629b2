// The swipe hint: shown whenever a level becomes active, hidden at the first swipe.
#include "../../../game/ui/StageFixture.hpp"

#include "game/ui/UIGameSwipeControls.hpp"
#include "project/game/ui/UITutorHandController.hpp"
#include "project/game/ui/UITutorHandPanel.hpp"

namespace Corvane::Project::Game::UI {
namespace {

// The tests read the panel and drive it through the level and the swipe event. The order in the
// constructor matters: the panel gets its group and title before it is activated, the controller
// gets its panel before both Initialize calls, and the level is set up last, when the controller
// already knows the levels.
class UITutorHandTest : public Pilfero::Game::UI::test::StageFixture {
  protected:
    UITutorHandTest() {
        auto& go = MakeElement("Hint");
        go.SetActive(false);
        group = &go.AddComponent<engine::ui::CanvasGroup>();
        title = &MakeElement("Title", &go.GetTransform()).GetTransform();
        panel = &go.AddComponent<UITutorHandPanel>();
        panel->_canvasGroup = group;
        panel->_titlePanel = title;
        go.SetActive(true);  // created: hidden at once
        controller = &world.CreateGameObject("HintController").AddComponent<UITutorHandController>();
        controller->_tutorHandPanel = panel;
        controller->Initialize(*levels);
        controller->Initialize(swipe);
        SetUpLevel();
    }
    // Any alpha above zero counts, so a hint that is still fading also counts as visible. Tests
    // that need the end of a fade check the alpha or the active flag as well.
    bool Visible() const { return panel->GetGameObject().ActiveSelf() && group->Alpha() > 0.0f; }

    // This initializer runs before the constructor's body, so the controls exist by the time they
    // are handed to the controller.
    Pilfero::Game::UI::UIGameSwipeControls& swipe =
        world.CreateGameObject("Swipe").AddComponent<Pilfero::Game::UI::UIGameSwipeControls>();
    engine::ui::CanvasGroup* group = nullptr;
    engine::Transform* title = nullptr;
    UITutorHandPanel* panel = nullptr;
    UITutorHandController* controller = nullptr;
};

TEST_F(UITutorHandTest, ShownAtEveryLevelStartAndRestartAndHiddenAtTheFirstSwipe) {
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "hidden when created";
    // The second pass shows that a swipe hides the hint for that start only, not for good.
    for (int attempt = 0; attempt < 2; ++attempt) {
        level->SetActive(true);
        Run(0.5f);
        EXPECT_TRUE(Visible()) << attempt;
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        swipe.onBeginDrag.Raise({0.5f, 0.5f});
        Run(0.5f);
        EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << attempt;
        swipe.onBeginDrag.Raise({0.5f, 0.5f});  // a second swipe does nothing
        EXPECT_FALSE(controller->IsShown());
        level->SetActive(false);  // a restart stops the level and starts it again
    }
}

TEST_F(UITutorHandTest, TheLevelStoppingHidesTheHint) {
    level->SetActive(true);
    Run(0.5f);
    level->SetActive(false);
    Run(0.5f);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST_F(UITutorHandTest, TheTitlePulsesOnceTheFadeInIsDoneAndShowingAgainRestartsNothing) {
    level->SetActive(true);
    Run(0.25f);
    EXPECT_FALSE(panel->IsTitlePulsing()) << "the pulse waits for the fade";
    // The two quarters make up the half second of the fade, and the extra frame lets the pulse
    // begin after it.
    Run(0.25f + Pilfero::Game::UI::test::kFrame);
    EXPECT_TRUE(panel->IsTitlePulsing());
    Run(0.5f);
    const float scale = title->LocalScale().x;
    EXPECT_GT(scale, 1.0f);
    EXPECT_LT(scale, 1.3f);
    // The event is raised by hand because the level is already active. A restarted pulse would
    // drop the scale back towards 1, so the growth checked below shows that it was left running.
    level->onActive.Raise(level, true);  // already shown
    Run(Pilfero::Game::UI::test::kFrame);
    EXPECT_GT(title->LocalScale().x, scale) << "the pulse went on";
}

TEST_F(UITutorHandTest, AStopDuringTheFadeInEndsHidden) {
    level->SetActive(true);
    // This stops halfway through the fade, so hiding has to win over a fade-in that has not
    // finished.
    Run(0.25f);
    level->SetActive(false);
    Run(0.5f);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(panel->IsTitlePulsing());
}

}  // namespace
}  // namespace Corvane::Project::Game::UI
