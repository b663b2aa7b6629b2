// Draws the game's screens for real (offscreen GL) at the moments a player sees them, writes each
// frame as a PNG for people to look at, and checks a few regions of it.
#include "BurglarStandIn.hpp"
#include "GameAppFixture.hpp"

#include "../engine/render/OffscreenGlTest.hpp"  // keeps the GL driver loaded for the leak checker

#include "engine/render/Image.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/ui/UIResultScreens.hpp"
#include "project/configs/TrapConfig.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"
#include "tools/cameras/CameraManager.hpp"

#include <cstdlib>

namespace Corvane::Project {
namespace {

// The pixel rectangles in the test below are measured on a frame of this size; changing it means
// measuring them again.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

using engine::render::testing::Average;

class ScreensRenderTest : public GameAppFixture {
  protected:
    // The video driver must be chosen before the window opens, and the screen size and start level
    // before Start(). Without a GL context the test is skipped, yet TearDown still runs, so it has
    // to cope with a renderer that was never made.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::render::testing::PinGlDriver();
        std::string error;
        engine::render::RenderWindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.highDpi = false;
        settings.vsync = false;
        window = engine::render::RenderWindow::Open(settings, error);
        if (!window) GTEST_SKIP() << "no GL context here: " << error;
        renderer = std::make_unique<engine::render::Renderer>(window->Api());
        screen = {kWidth, kHeight};
        startLevel = kFirstPlayLevel;
        Start();
        ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
        burglar = std::make_unique<BurglarStandIn>(*world);
    }
    // The renderer uses the window's GL interface, and the inherited app and world would otherwise
    // outlive this class's members. Letting go of all three here happens while the window is still
    // open.
    void TearDown() override {
        renderer.reset();
        app.reset();
        world.reset();
    }
    /// Draws the current frame and writes it as `name`.png into the screenshot folder.
    engine::render::Image Shot(const std::string& name) {
        renderer->RenderFrame(*world->GetSystem<engine::render::RenderScene>(), {kWidth, kHeight},
                              &world->GetSystem<engine::ui::UiSystem>()->GetDrawList());
        engine::render::Image image = window->ReadPixels();
        const char* dir = std::getenv("PILFERO_SCREENSHOT_DIR");
        const auto folder = dir != nullptr ? std::filesystem::path(dir)
                                           : std::filesystem::temp_directory_path() / "pilfero-screens";
        std::filesystem::create_directories(folder);
        engine::render::WritePng(image, folder / (name + ".png"));
        return image;
    }
    // Waits until a stage is active and the game has finished loading. The level and stage are
    // fetched anew each frame because either may be null between levels. EXPECT is used because
    // ASSERT cannot be used in a function that returns a value.
    Game::LevelStageItem& RunningStage() {
        auto& levels = *world->FindFirstActive<Game::LevelsController>();
        auto& game = *world->FindFirstActive<Game::GameController>();
        EXPECT_TRUE(StepUntil([&] {
            auto* level = levels.GetCurrentLevelItem();
            return level != nullptr && level->GetCurrentStageItem() != nullptr &&
                   level->GetCurrentStageItem()->IsActive() && !game.IsLoading();
        }));
        return *levels.GetCurrentLevelItem()->GetCurrentStageItem();
    }

    std::optional<engine::render::RenderWindow> window;
    std::unique_ptr<engine::render::Renderer> renderer;
    std::unique_ptr<BurglarStandIn> burglar;
};

TEST_F(ScreensRenderTest, EveryScreenAsThePlayerSeesIt) {
    Step(10);
    const auto info = Shot("LevelInfo");
    EXPECT_GT(Average(info, 200, 400, 340, 560).x, 0.4f) << "the white level number stands on the gradient";

    Game::LevelStageItem& stage = RunningStage();
    Step(40);
    const auto play = Shot("Stage");
    // The game camera rides behind the burglar, who waits at the entrance: the house lies below him.
    EXPECT_GT(Average(play, 100, 640, 240, 900).x, 0.5f) << "the floor of the house is in view";

    // A toilet dropped on the floor beside him while he shows his trap reach.
    auto* player = burglar->Player();
    player->SetTrapSetter(true);
    auto* gameCamera = Tools::CameraManager::Instance()->GetCamera(Tools::ECameraType::GAME)->Camera();
    // The offset is about 4.2 units long (2.5 sideways, 3.4 down into the house) and has to stay
    // within the placing radius handed to CreateTrapItem, or no trap comes back.
    const glm::vec3 drop = player->GetTransform().Position() + glm::vec3(2.5f, 0.0f, -3.4f);
    // From here on this name hides the fixture's screen size. The floor point is turned into a
    // pixel and back into a ray below, so the drop takes the way a pointer's drop would.
    const glm::vec3 screen = gameCamera->WorldToScreenPoint(drop);
    auto toilet =
        world->GetSystem<engine::AssetDatabase>()->Load<Configs::TrapConfig>("configs/traps/StunToilet");
    ASSERT_NE(toilet, nullptr);
    auto* trap = stage.GetTrapItemsController()->CreateTrapItem(
        *toilet, gameCamera->ScreenPointToRay({screen.x, screen.y}),
        player->_playerConfig->GetTrapPlaceRadius());
    ASSERT_NE(trap, nullptr) << "in his reach, on the floor";
    Step(20);
    const auto trapShot = Shot("StageTrap");
    // Screen points count y from the bottom and image rows from the top, so a point at y = 200 is
    // found in row 760.
    const int x = static_cast<int>(screen.x), y = kHeight - static_cast<int>(screen.y);
    const glm::vec3 before = Average(play, x - 10, y - 10, x + 10, y + 10);
    // The same 20 by 20 patch is averaged in both pictures. This works only while the burglar, and
    // with him the camera, stays put between the two shots.
    const glm::vec3 after = Average(trapShot, x - 10, y - 10, x + 10, y + 10);
    EXPECT_GT(glm::length(after - before), 0.15f) << "the toilet stands where it was dropped";
    player->SetTrapSetter(false);

    burglar->Enter(stage);
    burglar->Take(stage, 75);
    burglar->Leave(stage);
    Step(150);  // fade in, count up, stars
    const auto complete = Shot("LevelComplete");
    const glm::vec3 continueButton = Average(complete, 250, 760, 290, 780);
    // Compares green with red instead of testing an exact colour, so modest shading differences do
    // not matter.
    EXPECT_GT(continueButton.y, continueButton.x + 0.2f) << "the green Continue button";
    EXPECT_EQ(world->FindFirstActive<Pilfero::Game::UI::UILevelCompleteScreen>()->ShownStars(), 3);

    auto* completeScreen = world->FindFirstActive<Pilfero::Game::UI::UILevelCompleteScreen>();
    int continues = 0;
    completeScreen->onContinueButtonClick.Add(&continues, [&] { ++continues; });
    // Pressing the button does not raise the event at once: the count is still 0 after 20 frames
    // and must be exactly 1 after 80.
    completeScreen->OnContinueButtonClick();
    Step(20);
    Shot("LevelCompleteCoins");  // the banked money flies to the total
    EXPECT_EQ(continues, 0) << "the flow goes on once the coins have landed";
    Step(60);
    EXPECT_EQ(continues, 1);
    ASSERT_TRUE(StepUntil([&] {
        auto* level = world->FindFirstActive<Game::LevelsController>()->GetCurrentLevelItem();
        return level != nullptr && level->GetCurrentStageItem() != nullptr &&
               level->GetCurrentStageItem()->IsActive();
    }));
    // Level 2: fail its first stage to see the failure screen.
    Game::LevelStageItem& again = RunningStage();
    // Shows that the wait above ended on the next level's stage and not on the one just finished.
    EXPECT_EQ(world->FindFirstActive<Game::LevelsController>()->GetCurrentLevelIndex(), kFirstPlayLevel + 1);
    burglar->Enter(again);
    // Leaving with nothing taken is what fails the stage and brings up the screen drawn below.
    burglar->Leave(again);  // nothing taken
    Step(60);
    const auto failed = Shot("LevelFailed");
    const glm::vec3 tryAgain = Average(failed, 250, 760, 290, 780);
    EXPECT_GT(tryAgain.x, tryAgain.y + 0.2f) << "the red Try again button";
}

}  // namespace
}  // namespace Corvane::Project
