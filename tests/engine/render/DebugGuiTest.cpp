// The debug GUI draws over the frame and takes the pointer only where its windows are.
#include "OffscreenGlTest.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DebugGui.hpp"

#include <SDL.h>
#include <imgui.h>

namespace engine::render {
namespace {

using testing::Average;
using testing::ColourNear;

// Draws one GUI window over an empty black scene in a hidden GL window, then checks the pixels
// read back and which input the GUI claims. FrameWithWindow runs the whole frame, and the pointer
// checks come after it because they depend on the window it laid out. The GUI is built on the
// fixture's render window, so TearDown destroys it while that window and its context still exist.
class DebugGuiTest : public testing::OffscreenGlTest {
  protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        // A skip in the base SetUp only returns from the base call, so without this check the
        // empty window would be dereferenced below.
        if (IsSkipped()) return;
        GameObject& object = world.CreateGameObject("Camera");
        object.AddComponent<Camera>().SetBackgroundColor({0, 0, 0, 1});
        gui.emplace(*window);
        ASSERT_TRUE(gui->IsReady());
    }
    void TearDown() override { gui.reset(); }

    /// One frame with a GUI window at (x, y) of `size`, in GUI units.
    Image FrameWithWindow(const ImVec2& position, const ImVec2& size) {
        gui->BeginFrame();
        ImGui::SetNextWindowPos(position);
        ImGui::SetNextWindowSize(size);
        ImGui::Begin("Cheats", nullptr, ImGuiWindowFlags_NoSavedSettings);
        ImGui::TextUnformatted("View Control");
        ImGui::Button("Close");
        ImGui::End();
        // The scene is rendered before EndFrame so that the GUI lands on top of it instead of
        // being cleared away. The pixels are read before Swap, after which the back buffer's
        // content is no longer defined.
        renderer->RenderFrame(scene, window->DrawableSize());
        gui->EndFrame();
        Image image = window->ReadPixels();
        window->Swap();
        return image;
    }

    static SDL_Event ButtonDown(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    std::optional<DebugGui> gui;
};

TEST_F(DebugGuiTest, DrawsItsWindowsAndTakesThePointerOnlyThere) {
    const Image image = FrameWithWindow({10, 10}, {120, 90});
    EXPECT_FALSE(ColourNear(Average(image, 20, 40, 110, 90), {0, 0, 0}, 0.02f))
        << "the window's background is drawn";
    EXPECT_TRUE(ColourNear(Average(image, 200, 150, 300, 220), {0, 0, 0}))
        << "the frame elsewhere is untouched";

    EXPECT_TRUE(gui->WantsPointerAt({50, 50}));
    EXPECT_FALSE(gui->WantsPointerAt({200, 150}));
    SDL_Event inside = ButtonDown(50, 50);
    SDL_Event outside = ButtonDown(200, 150);
    EXPECT_TRUE(gui->ProcessEvent(inside));
    EXPECT_FALSE(gui->ProcessEvent(outside));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    EXPECT_FALSE(gui->ProcessEvent(key)) << "no text field has focus";
}

TEST_F(DebugGuiTest, ScaleEnlargesTheGuiAndItsPointerArea) {
    gui->SetScale({2.0f, 1.5f});
    const Image image = FrameWithWindow({10, 10}, {60, 60});  // covers (20, 15)-(140, 105) on screen
    // Unscaled, the window would end at (70, 70), so this point is claimed only if the pointer
    // area grows with the scale.
    EXPECT_TRUE(gui->WantsPointerAt({130, 100}));
    EXPECT_FALSE(gui->WantsPointerAt({150, 110}));
    EXPECT_FALSE(ColourNear(Average(image, 100, 70, 135, 100), {0, 0, 0}, 0.02f));

    log::ScopedLogCapture capture;
    // One zero axis refuses the whole scale, and the valid axis is not applied either.
    gui->SetScale({0.0f, 1.0f});
    EXPECT_EQ(gui->Scale(), glm::vec2(2.0f, 1.5f));
    EXPECT_EQ(capture.Count(log::Level::Warning), 1u);
}

TEST_F(DebugGuiTest, OnlyOneGuiAtATime) {
    log::ScopedLogCapture capture;
    // The fixture's GUI is still alive, so this one must report itself as not ready, yet still
    // answer pointer questions with false.
    DebugGui second(*window);
    EXPECT_FALSE(second.IsReady());
    EXPECT_FALSE(second.WantsPointerAt({0, 0}));
    EXPECT_EQ(capture.Count(log::Level::Error), 1u);
}

}  // namespace
}  // namespace engine::render
