// The exit hint: on the exit while it is on screen, an arrow at the border turned towards it when not.
#include "../../../game/ui/OverlayFixture.hpp"

#include "game/LevelEnterExitController.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "project/game/ui/UILevelExitHintPanel.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include <cmath>

namespace Corvane::Project::Game::UI {
namespace {

using Pilfero::Game::UI::test::kFrame;

class UILevelExitHintPanelTest : public Pilfero::Game::UI::test::OverlayFixture {
  protected:
    UILevelExitHintPanelTest() {
        auto& go = MakeElement("ExitHint");
        go.SetActive(false);
        group = &go.AddComponent<engine::ui::CanvasGroup>();
        hint = &go.AddComponent<UILevelExitHintPanel>();
        hint->_canvasGroup = group;
        holder = MakeElement("Holder", &go.GetTransform()).GetComponent<engine::ui::RectTransform>();
        hint->_arrowPanel = holder;
        arrow = &MakeElement("Arrow", &holder->GetTransform()).AddComponent<engine::ui::Image>();
        hint->_arrowImage = arrow;
        go.SetActive(true);

        auto& enterExitObject = world.CreateGameObject("EnterExit", &stage->GetTransform());
        auto& enterExit = enterExitObject.AddComponent<Pilfero::Game::LevelEnterExitController>();
        exit = &world.CreateGameObject("ExitPoint", &enterExitObject.GetTransform()).GetTransform();
        enterExit._exitPoint = exit;
        // The exit controller is on the stage and the hint listens to the levels before
        // SetUpLevel, so setting up the level finds both in place.
        stage->_enterExitController = &enterExit;

        burglar = &world.CreateGameObject("Burglar").AddComponent<Pilfero::Game::PlayerCharacterController>();
        hint->Initialize(*burglar);
        hint->Initialize(*levels);
        SetUpLevel();
        stage->SetActive(true);
        // The stage's start runs a hide; half a second lets it finish, so tests begin with a
        // hidden, settled hint.
        Run(0.5f);
    }
    void NeedExit(bool value) {
        stage->onNeedToExit.Raise(stage, value);
        Run(kFrame);  // the empty show sequence completes, following starts
    }
    /// [degrees, 0..360) the holder's turn on the screen plane: where its +x points.
    float Rotation() const {
        // Turning the unit x vector by the holder's rotation and taking atan2 reads the turn back
        // in radians, and 57.29578 converts it to degrees. A result of -90 is returned as 270.
        const glm::vec3 x = holder->GetTransform().LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        const float degrees = std::atan2(x.y, x.x) * 57.29578f;
        // Rounding may leave a heading of 0 at something like -0.0005; that is returned as 0 and
        // not as almost 360, so comparisons with 0 hold.
        return degrees < -1e-3f ? degrees + 360.0f : std::max(degrees, 0.0f);
    }

    engine::ui::CanvasGroup* group = nullptr;
    UILevelExitHintPanel* hint = nullptr;
    engine::ui::RectTransform* holder = nullptr;
    engine::ui::Image* arrow = nullptr;
    engine::Transform* exit = nullptr;
    Pilfero::Game::PlayerCharacterController* burglar = nullptr;
};

TEST_F(UILevelExitHintPanelTest, HeadingsOnTheGroundPlane) {
    struct Case {
        glm::vec3 direction;
        float degrees;
    };
    // Angles run from world +x towards world +z, and height is ignored: (1, 5, 1) gives the same
    // 45 degrees as (1, 0, 1) would.
    for (const Case c : {Case{{1, 0, 0}, 0.0f}, Case{{0, 0, 1}, 90.0f}, Case{{-1, 0, 0}, 180.0f},
                         Case{{0, 0, -1}, 270.0f}, Case{{1, 5, 1}, 45.0f}})
        EXPECT_NEAR(UILevelExitHintPanel::GetAngleFromVectorFloat(c.direction), c.degrees, 1e-3f);
}

TEST_F(UILevelExitHintPanelTest, AnExitInTheMiddleOfTheScreenHasTheHintOnItWithoutTheArrow) {
    exit->SetPosition({1.0f, 0.0f, 2.0f});
    NeedExit(true);
    // The frame inside NeedExit is spent on starting to follow; this one lets the hint reach its
    // place.
    Run(kFrame);
    ASSERT_TRUE(hint->IsFollowing());
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    const glm::vec2 at = ScreenOf(holder->GetTransform());
    EXPECT_NEAR(at.x, PixelOf(1.0f, 2.0f).x, 0.5f);
    EXPECT_NEAR(at.y, PixelOf(1.0f, 2.0f).y, 0.5f);
    EXPECT_FLOAT_EQ(Rotation(), 0.0f);
    EXPECT_FALSE(arrow->Enabled());
}

TEST_F(UILevelExitHintPanelTest, AnExitNearTheEdgeGetsTheArrowAtTheBorderTurnedAlongTheHeading) {
    burglar->GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    // The offset from the screen centre at 540 is divided by the scale to get world units: 50 -
    // 540 is 490 pixels to the left. The burglar shares the exit's z, so the heading lies purely
    // along x.
    exit->SetPosition({(50.0f - 540.0f) / kPixelsPerUnit, 0.0f, -1.0f});  // 50 pixels from the left edge
    NeedExit(true);
    Run(kFrame);
    const glm::vec2 at = ScreenOf(holder->GetTransform());
    EXPECT_NEAR(at.x, 100.0f, 0.5f) << "kept inside by the border";
    EXPECT_NEAR(at.y, PixelOf(0.0f, -1.0f).y, 0.5f);
    EXPECT_TRUE(arrow->Enabled());
    EXPECT_NEAR(Rotation(), 180.0f, 1e-3f) << "the exit lies along world -x";

    // The burglar still stands at x 0, so the heading is exactly 90 degrees. Screen y is counted
    // from the top, which puts the top border at 100.
    exit->SetPosition({0.0f, 0.0f, 30.0f});  // far beyond the top edge, along world +z
    Run(kFrame);
    EXPECT_NEAR(ScreenOf(holder->GetTransform()).y, 100.0f, 0.5f);
    EXPECT_NEAR(Rotation(), 90.0f, 1e-3f);
}

TEST_F(UILevelExitHintPanelTest, AnExitBehindTheCameraGetsTheArrowOnItsOwnSide) {
    // Perspective matters here: dividing by a negative depth mirrors a point behind the camera to
    // the opposite side, which does not happen in an orthographic view.
    camera->SetProjection(engine::render::CameraProjection::Perspective);
    camera->SetFieldOfView(60.0f);
    exit->SetPosition({3.0f, 30.0f, 0.0f});  // above the camera looking down: behind it, towards +x
    NeedExit(true);
    Run(kFrame);
    EXPECT_TRUE(arrow->Enabled());
    const glm::vec2 at = ScreenOf(holder->GetTransform());
    EXPECT_NEAR(at.x, static_cast<float>(kScreen.x) - 100.0f, 0.5f)
        << "at the right border, not mirrored to the left";
    EXPECT_NEAR(Rotation(), 0.0f, 1e-3f);
}

TEST_F(UILevelExitHintPanelTest, ShownAtFullOpacityAtOnceAndGoneHalfASecondAfterItIsNoLongerNeeded) {
    NeedExit(true);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_GE(group->Alpha(), 1.0f) << "the hide at the stage's start left it fully opaque";
    NeedExit(false);
    // NeedExit(false) has already run one frame, so the two quarter seconds together end just past
    // the half second the hide takes.
    Run(0.25f);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf()) << "opaque while the hide runs";
    EXPECT_GE(group->Alpha(), 1.0f);
    Run(0.25f);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hint->IsFollowing());
    EXPECT_FALSE(arrow->Enabled());
}

TEST_F(UILevelExitHintPanelTest, AnExitNeededRightAfterTheStageStartsShowsWithTheOpacityTheHideHadReached) {
    stage->SetActive(false);
    Run(0.5f);
    hint->Hide();            // as created: opacity 0
    stage->SetActive(true);  // the stage's start runs a hide
    // A quarter of a frame, stepped by hand, catches the opacity strictly between 0 and 1; the two
    // asserts make sure of that before the value is used.
    world.Step(kFrame / 4.0f);
    const float reached = group->Alpha();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);
    NeedExit(true);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    // NeedExit ran a further frame, so an unchanged opacity means that showing the hint stopped
    // the hide and did not reset the value.
    EXPECT_FLOAT_EQ(group->Alpha(), reached);
}

}  // namespace
}  // namespace Corvane::Project::Game::UI
