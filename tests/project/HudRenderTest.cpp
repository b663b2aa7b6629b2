// Draws the HUD and the overlays for real (offscreen GL) at a portrait phone screen, a tall phone
// with a notch and a landscape desktop window, at the moments a player sees them; writes every frame
// as a PNG for people to look at and checks regions and colours. Each check compares the frame with
// the same frame drawn without the UI, so it sees exactly where the UI draws.
#include "BurglarStandIn.hpp"
#include "GameAppFixture.hpp"

#include "../engine/render/OffscreenGlTest.hpp"  // keeps the GL driver loaded for the leak checker

#include "engine/render/Image.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiSystem.hpp"
#include "extensions/UIWorldPoints.hpp"
#include "game/enemies/EnemyCharacterController.hpp"
#include "game/ui/UIBigTimerPanel.hpp"
#include "game/ui/UIEmotionsScreen.hpp"
#include "game/ui/UIGameTimerPanel.hpp"
#include "game/ui/UIGameTrapsScreen.hpp"
#include "game/ui/UIInteractiveItemsScreen.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelTutorialController.hpp"
#include "project/game/LevelsController.hpp"
#include "project/game/tutorial/LevelTutorTrapItem.hpp"
#include "project/game/ui/UIGameTopBarPanel.hpp"
#include "project/game/ui/UILevelExitHintPanel.hpp"
#include "ui/components/UIKeepUpright.hpp"

#include <cstdlib>
#include <string>

namespace Corvane::Project {
namespace {

using engine::render::Image;

struct ScreenCase {
    const char* name;
    int width;
    int height;
    glm::vec4 insets;  ///< left, top, right, bottom [pixels]
};

/// The UI's footprint: where a frame differs from the same frame without the UI.
class UiFootprint {
  public:
    UiFootprint(const Image& withUi, const Image& without) : a_(withUi), b_(without) {}
    /// Share (0..1) of the pixels in [x0, x1) × [y0, y1) that the UI changed.
    float Share(int x0, int y0, int x1, int y1) const {
        int changed = 0, total = 0;
        for (int y = std::max(0, y0); y < std::min(a_.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(a_.width, x1); ++x) {
                const auto p = a_.At(x, y);
                const auto q = b_.At(x, y);
                ++total;
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 12) ++changed;
            }
        return total > 0 ? static_cast<float>(changed) / static_cast<float>(total) : 0.0f;
    }
    /// The average colour of the UI-changed pixels in the rectangle (black when none).
    glm::vec3 UiColour(int x0, int y0, int x1, int y1) const {
        glm::vec3 sum(0.0f);
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(a_.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(a_.width, x1); ++x) {
                const auto p = a_.At(x, y);
                const auto q = b_.At(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 12) continue;
                sum += glm::vec3(p.r, p.g, p.b) / 255.0f;
                ++n;
            }
        return n > 0 ? sum / static_cast<float>(n) : sum;
    }

    /// Shares (0..1) of the rectangle's pixels the UI drew clearly green and clearly red.
    glm::vec2 GreenAndRed(int x0, int y0, int x1, int y1) const {
        int green = 0, red = 0, total = 0;
        for (int y = std::max(0, y0); y < std::min(a_.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(a_.width, x1); ++x) {
                ++total;
                const auto p = a_.At(x, y);
                const auto q = b_.At(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 12) continue;
                if (p.g > p.r + 80 && p.g > p.b + 80) ++green;
                if (p.r > p.g + 80 && p.r > p.b + 80) ++red;
            }
        return total > 0 ? glm::vec2(green, red) / static_cast<float>(total) : glm::vec2(0.0f);
    }

  private:
    const Image& a_;
    const Image& b_;
};

class HudRenderTest : public GameAppFixture, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void SetUpScreen(int levelIndex) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::render::testing::PinGlDriver();
        const ScreenCase& screen = GetParam();
        std::string error;
        engine::render::RenderWindowSettings settings;
        settings.width = screen.width;
        settings.height = screen.height;
        settings.hidden = true;
        settings.highDpi = false;
        settings.vsync = false;
        window = engine::render::RenderWindow::Open(settings, error);
        if (!window) GTEST_SKIP() << "no GL context here: " << error;
        renderer = std::make_unique<engine::render::Renderer>(window->Api());
        size = {screen.width, screen.height};
        this->screen = size;
        startLevel = levelIndex;
        Start();
        ui = world->GetSystem<engine::ui::UiSystem>();
        ui->SetSafeAreaInsets(screen.insets);
        ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
        burglar = std::make_unique<BurglarStandIn>(*world);
        stage = &RunningStage();
        Step(150);  // the info screen fades away
        // A first short swipe, as a player's: the swipe hint goes.
        const glm::vec2 free(glm::vec2(size) * glm::vec2(0.12f, 0.62f));
        Pointer(&engine::ui::UiInput::PointerDown, free);
        Pointer(&engine::ui::UiInput::PointerMove, free + glm::vec2(0.0f, -30.0f));
        Pointer(&engine::ui::UiInput::PointerUp, free + glm::vec2(0.0f, -30.0f), 40);
    }
    void TearDown() override {
        renderer.reset();
        app.reset();
        world.reset();
    }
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
    /// Draws the frame with and without the UI; writes the first as `name`.png.
    UiFootprint Shot(const std::string& name) {
        auto& scene = *world->GetSystem<engine::render::RenderScene>();
        const std::size_t uiCalls = renderer->RenderFrame(scene, size, &ui->GetDrawList()).uiDrawCalls;
        // Text and icons of every texture share one atlas: a full HUD is a handful of draws.
        EXPECT_LE(uiCalls, 10u) << name;
        withUi = window->ReadPixels();
        renderer->RenderFrame(scene, size, nullptr);
        withoutUi = window->ReadPixels();
        const char* dir = std::getenv("PILFERO_SCREENSHOT_DIR");
        const auto folder = dir != nullptr ? std::filesystem::path(dir)
                                           : std::filesystem::temp_directory_path() / "pilfero-screens";
        std::filesystem::create_directories(folder);
        engine::render::WritePng(withUi, folder / (name + "_" + GetParam().name + ".png"));
        return UiFootprint(withUi, withoutUi);
    }
    /// The safe area [pixels]: x0, y0, x1, y1.
    glm::ivec4 Safe() const {
        const auto& in = GetParam().insets;
        return {static_cast<int>(in.x), static_cast<int>(in.y), size.x - static_cast<int>(in.z),
                size.y - static_cast<int>(in.w)};
    }
    /// Pixels per canvas unit.
    float Scale() const { return world->FindFirstActive<engine::ui::Canvas>()->ScaleFactor(); }
    /// An element's bounds on the screen, as the last canvas pass placed it: x0, y0, x1, y1.
    static glm::ivec4 Bounds(const engine::Component& element) {
        const auto* rect = element.GetGameObject().GetComponent<engine::ui::RectTransform>();
        const engine::ui::Rect r = rect->ScreenRect();
        return {static_cast<int>(r.min.x), static_cast<int>(r.min.y), static_cast<int>(r.Max().x),
                static_cast<int>(r.Max().y)};
    }
    /// The screen point (top-left origin) of a world point through the game camera.
    glm::vec2 OnScreen(const glm::vec3& world_) const {
        const auto* camera = Extensions::FindCamera(*world, Tools::ECameraType::GAME);
        const glm::vec3 p = Extensions::WorldToScreenPoint(*camera, world_);
        return {p.x, p.y};
    }
    /// The exit hint's label, kept upright while the hint turns.
    static engine::Transform* ExitBadge(const Game::UI::UILevelExitHintPanel& hint) {
        for (engine::Transform* child : hint._arrowPanel->GetTransform().Children())
            if (child->GetGameObject().GetComponent<UI::Components::UIKeepUpright>() != nullptr) return child;
        ADD_FAILURE() << "the exit hint has no label";
        return &hint._arrowPanel->GetTransform();
    }
    static glm::ivec4 Bounds(const engine::Transform& element) {
        const auto* rect = element.GetGameObject().GetComponent<engine::ui::RectTransform>();
        const engine::ui::Rect r = rect->ScreenRect();
        return {static_cast<int>(r.min.x), static_cast<int>(r.min.y), static_cast<int>(r.Max().x),
                static_cast<int>(r.Max().y)};
    }
    void Pointer(void (engine::ui::UiInput::*what)(int, glm::vec2), glm::vec2 at, int frames = 2) {
        (ui->Input().*what)(0, at);
        Step(frames);
    }
    template <class T>
    T& Find() {
        T* found = world->FindFirstActive<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    std::optional<engine::render::RenderWindow> window;
    std::unique_ptr<engine::render::Renderer> renderer;
    std::unique_ptr<BurglarStandIn> burglar;
    engine::ui::UiSystem* ui = nullptr;
    Game::LevelStageItem* stage = nullptr;
    glm::ivec2 size{0};
    Image withUi, withoutUi;
};

TEST_P(HudRenderTest, TheTrapTutorialHudTheHandAndADragThatTurnsGreenAndRed) {
    SetUpScreen(kTutorialLevels - 1);  // placing a trap
    if (!window) return;
    const glm::ivec4 safe = Safe();
    const float s = Scale();

    const UiFootprint start = Shot("TrapTutorial");
    // The top bar sits inside the safe area; nothing of the UI is drawn in the notch.
    if (safe.y > 2) {
        EXPECT_EQ(start.Share(0, 0, size.x, safe.y - 1), 0.0f) << "the UI keeps out of the notch";
    }
    const auto& bar = Find<Game::UI::UIGameTopBarPanel>();
    const glm::ivec4 restart = Bounds(*bar._restartButton);
    EXPECT_GE(restart.y, safe.y);
    EXPECT_GE(restart.x, safe.x);
    EXPECT_GT(start.Share(restart.x, restart.y, restart.z, restart.w), 0.5f) << "the restart button is drawn";
    const glm::vec3 level = start.UiColour(size.x / 2 - static_cast<int>(150 * s), restart.y,
                                           size.x / 2 + static_cast<int>(150 * s), restart.w);
    EXPECT_LT(level.x + level.y + level.z, 1.2f) << "the level box is dark";
    // The trap button stands in the row at the bottom, inside the safe area, below the top bar.
    auto& traps = Find<Pilfero::Game::UI::UIGameTrapsScreen>();
    auto* banana = traps.ItemOf(Pilfero::Game::EInteractiveItemId::TRAP_STUN_BANANA);
    ASSERT_NE(banana, nullptr);
    const glm::ivec4 button = Bounds(*banana);
    EXPECT_LE(button.w, safe.w);
    EXPECT_GT(button.y, restart.w + static_cast<int>(200 * s));
    EXPECT_GT(start.Share(button.x, button.y, button.z, button.w), 0.5f);

    // He walks into the step's zone: the hand shows the drag from the button to the spot.
    auto* tutorial = stage->GetTutorialController();
    auto* step = dynamic_cast<Game::LevelTutorTrapItem*>(tutorial->ActiveItem());
    ASSERT_NE(step, nullptr);
    burglar->MoveTo(step->_interactiveZone->GetTransform().Position(), 40);
    ASSERT_TRUE(step->IsWaiting());
    const UiFootprint hand = Shot("TrapTutorialHand");
    const glm::ivec4 handBox = Bounds(*traps._tutorHandItem);
    EXPECT_GT(hand.Share(handBox.x, handBox.y, handBox.z, handBox.w), 0.2f) << "the hand is drawn";

    // Drag the banana: over the spot it turns green, over the wall red.
    const glm::vec2 onButton(glm::vec2(button.x + button.z, button.y + button.w) * 0.5f);
    const glm::vec2 spot = OnScreen(step->GetDestinationPoint()->Position());
    const glm::vec2 finger = spot + glm::vec2(0.0f, banana->_iconContainerDragOffset.y * s);
    Pointer(&engine::ui::UiInput::PointerDown, onButton);
    Pointer(&engine::ui::UiInput::PointerMove, onButton + glm::vec2(0.0f, -40.0f));
    Pointer(&engine::ui::UiInput::PointerMove, finger);
    const UiFootprint green = Shot("TrapDragGreen");
    const glm::ivec4 icon = Bounds(*banana->_iconImage);
    const glm::vec2 g = green.GreenAndRed(icon.x, icon.y, icon.z, icon.w);
    EXPECT_GT(g.x, 0.02f) << "green over the spot";
    EXPECT_EQ(g.y, 0.0f);
    Pointer(&engine::ui::UiInput::PointerMove, glm::vec2(safe.x, size.y / 2) + glm::vec2(20.0f, 0.0f));
    const UiFootprint red = Shot("TrapDragRed");
    const glm::ivec4 icon2 = Bounds(*banana->_iconImage);
    const glm::vec2 r = red.GreenAndRed(icon2.x, icon2.y, icon2.z, icon2.w);
    EXPECT_GT(r.y, 0.02f) << "red where it may not go";
    EXPECT_EQ(r.x, 0.0f);
    Pointer(&engine::ui::UiInput::PointerMove, finger);
    Pointer(&engine::ui::UiInput::PointerUp, finger, 30);
    EXPECT_EQ(banana->Count(), 0) << "placed on the spot";
    EXPECT_FALSE(traps._tutorHandItem->IsShowing());
}

TEST_P(HudRenderTest, TheAlarmTheBigNumbersTheEmotionIconTheMarkerAndTheExitHint) {
    SetUpScreen(kFirstPlayLevel);
    if (!window) return;
    burglar->Enter(*stage);
    // At a valuable: the marker with its ring over it.
    auto* items = stage->_interactiveItemsController.Get();
    auto* valuable = items->_items.front().Get();
    burglar->MoveTo(valuable->GetItemTransform().Position(), 20);
    auto& markers = Find<Pilfero::Game::UI::UIInteractiveItemsScreen>();
    auto* marker = markers.MarkerOf(*burglar->Player());
    ASSERT_NE(marker, nullptr);
    const UiFootprint taking = Shot("TakingAValuable");
    const glm::ivec4 markerBox = Bounds(*marker);
    EXPECT_GT(taking.Share(markerBox.x, markerBox.y, markerBox.z, markerBox.w), 0.3f)
        << "the marker is drawn";
    EXPECT_GT(marker->Progress(), 0.0f);

    // A resident sees him for longer than the alarm delay: the alarm.
    auto* resident = stage->GetEnemiesController()->GetCharacter(0);
    ASSERT_NE(resident, nullptr);
    stage->GetEnemiesController()->onDetectPlayer.Raise(resident, burglar->Player(), true);
    Step(24);
    ASSERT_TRUE(stage->IsAlarm());
    const UiFootprint alarm = Shot("Alarm");
    const auto& timer = Find<Pilfero::Game::UI::UIGameTimerPanel>();
    const glm::ivec4 timerBox = Bounds(*timer._backRedImage);
    const glm::vec3 t = alarm.UiColour(timerBox.x, timerBox.y, timerBox.z, timerBox.w);
    EXPECT_GT(t.x, t.z + 0.2f) << "the countdown turns red";
    const float s = Scale();
    const int cx = size.x / 2;
    const int cy = size.y / 2;
    const glm::vec3 big = alarm.UiColour(cx - static_cast<int>(160 * s), cy - static_cast<int>(160 * s),
                                         cx + static_cast<int>(160 * s), cy + static_cast<int>(160 * s));
    EXPECT_GT(big.x, big.y + 0.15f) << "the big number on its red disc in the middle";
    EXPECT_GT(alarm.Share(0, 0, size.x, 4), 0.5f) << "the alarm frame glows along the edges";
    auto& emotions = Find<Pilfero::Game::UI::UIEmotionsScreen>();
    auto* icon = emotions.ItemOf(*resident);
    ASSERT_NE(icon, nullptr) << "the resident who saw him shows ALARM";
    const glm::ivec4 iconBox = Bounds(*icon->_emotionImage);
    const glm::vec3 e = alarm.UiColour(iconBox.x, iconBox.y, iconBox.z, iconBox.w);
    EXPECT_GT(e.x, e.y + 0.2f) << "a red bubble";
    auto& hint = Find<Game::UI::UILevelExitHintPanel>();
    ASSERT_TRUE(hint.IsFollowing()) << "asked to leave";
    const glm::ivec4 hintBox = Bounds(*ExitBadge(hint));
    const glm::vec3 h = alarm.UiColour(hintBox.x, hintBox.y, hintBox.z, hintBox.w);
    EXPECT_GT(h.y, h.x + 0.15f) << "the green exit badge";

    // Far from the exit, the hint stands at the border and points.
    burglar->MoveTo(
        stage->GetEnterExitController()->GetStartPoint()->Position() + glm::vec3(0.0f, 0.0f, 12.0f), 10);
    const UiFootprint away = Shot("ExitOffScreen");
    EXPECT_TRUE(hint._arrowImage->Enabled());
    const glm::ivec4 arrowBox = Bounds(*hint._arrowPanel);
    const float border = hint._borderSize;
    EXPECT_GE(arrowBox.x + arrowBox.z, static_cast<int>(2.0f * border) - 2);
    EXPECT_LE(arrowBox.y + arrowBox.w, static_cast<int>(2.0f * (size.y - border)) + 2);
    EXPECT_GT(away.Share(arrowBox.x, arrowBox.y, arrowBox.z, arrowBox.w), 0.1f);
    EXPECT_GT((arrowBox.y + arrowBox.w) / 2, size.y / 2) << "the exit lies behind him, down the screen";
    const glm::vec3 up = ExitBadge(hint)->Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "the label stays upright while the arrow turns";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudRenderTest,
                         ::testing::Values(ScreenCase{"Portrait720x1280", 720, 1280, glm::vec4(0.0f)},
                                           ScreenCase{"Notched1440x3120", 1440, 3120,
                                                      glm::vec4(0, 130, 0, 70)},
                                           ScreenCase{"Landscape1280x720", 1280, 720, glm::vec4(0.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Corvane::Project
