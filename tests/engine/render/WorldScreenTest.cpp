// The screen a world is shown on belongs to that world: its UI lays out on it and its cameras
// convert with it, whatever another world in the process is shown on.
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FramePlanner.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Member order matters: world is declared first because ui and scene are bound by calling
// AddSystem on it while the struct is being initialised. The camera and canvas pointers start null
// and are filled in by the constructor.
struct ShownWorld {
    World world;
    ui::UiSystem& ui = world.AddSystem<ui::UiSystem>(world);
    RenderScene& scene = world.AddSystem<RenderScene>(world);
    Camera* camera = nullptr;
    ui::Canvas* canvas = nullptr;

    // The size is set before the camera and canvas are created and before any frame, so the first
    // Frame() already lays out on the requested screen.
    explicit ShownWorld(glm::ivec2 screen) {
        world.GetScreen().SetSize(screen);
        camera = &world.CreateGameObject("Camera").AddComponent<Camera>();
        GameObject& canvasObject = world.CreateGameObject("Canvas");
        canvas = &canvasObject.AddComponent<ui::Canvas>();
        canvasObject.AddComponent<ui::CanvasScaler>();
    }
    void Frame() { world.Step(1.0f / 60.0f); }
};

TEST(WorldScreenTest, TwoWorldsInOneProcessKeepTheirOwnScreens) {
    ShownWorld phone({540, 960});
    ShownWorld wide({1280, 720});
    // Both worlds exist before either is stepped. If they shared one screen size, phone would
    // report the later 1280 x 720 here.
    phone.Frame();
    wide.Frame();
    for (ShownWorld* shown : {&phone, &wide}) {
        const glm::ivec2 size = shown->world.GetScreen().Size();
        EXPECT_EQ(shown->ui.ScreenSize(), size);
        EXPECT_EQ(shown->scene.ScreenSize(), glm::vec2(size));
        EXPECT_EQ(shown->camera->ScreenSize(), glm::vec2(size));
        EXPECT_EQ(shown->canvas->ScreenSize(), glm::vec2(size)) << "the canvas was laid out on it";
        // Viewport coordinates run from 0 to 1, so the middle must land on half the size in
        // pixels: (270, 480) for phone and (640, 360) for wide.
        const glm::vec3 middle = shown->camera->ViewportToScreenPoint({0.5f, 0.5f, 1.0f});
        EXPECT_FLOAT_EQ(middle.x, static_cast<float>(size.x) / 2.0f);
        EXPECT_FLOAT_EQ(middle.y, static_cast<float>(size.y) / 2.0f);
    }
}

TEST(WorldScreenTest, AResizeReachesTheUiAndTheCamerasInTheNextPass) {
    ShownWorld shown({540, 960});
    shown.Frame();
    ASSERT_EQ(shown.canvas->ScreenSize(), glm::vec2(540.0f, 960.0f));
    shown.world.GetScreen().SetSize({1280, 720});
    // No frame has run since the resize, so the camera cannot be holding a size from the last
    // pass. The canvas is checked only after the next Frame().
    EXPECT_EQ(shown.camera->ScreenSize(), glm::vec2(1280.0f, 720.0f)) << "the cameras read it at once";
    shown.Frame();
    EXPECT_EQ(shown.canvas->ScreenSize(), glm::vec2(1280.0f, 720.0f));
}

TEST(WorldScreenTest, ANonScreenIsRefusedAndTheSizeKept) {
    World world;
    log::ScopedLogCapture capture;
    EXPECT_EQ(world.GetScreen().Size(), Screen::kHeadlessSize) << "a world starts on a phone screen";
    EXPECT_FALSE(world.GetScreen().SetSize({0, 0}));
    EXPECT_EQ(world.GetScreen().Size(), Screen::kHeadlessSize);
    EXPECT_TRUE(
        capture.Contains(log::Level::Warning, "Screen -> SetSize -> 0x0 is not a screen; kept 1080x1920"));
}

TEST(WorldScreenTest, TheRendererPlansForTheSizeItDrawsAndTheWorldFollows) {
    ShownWorld shown({540, 960});
    FramePlanner planner;
    // Prepare also writes the drawn size back to the world's screen, so the check on the world
    // below passes without a Frame().
    const FramePlan& plan = planner.Prepare(shown.scene, {800.0f, 600.0f});
    EXPECT_EQ(plan.screenSize, glm::vec2(800.0f, 600.0f));
    EXPECT_EQ(shown.world.GetScreen().Size(), glm::ivec2(800, 600));
    log::ScopedLogCapture capture;
    planner.Prepare(shown.scene, {0.0f, 0.0f});  // a minimised window
    // The refused size leaves the last good one in place.
    EXPECT_EQ(shown.world.GetScreen().Size(), glm::ivec2(800, 600));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "FramePlanner -> Prepare -> a 0 x 0 screen ignored"));
}

}  // namespace
}  // namespace engine::render
