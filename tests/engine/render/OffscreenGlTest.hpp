#pragma once
// A fixture that draws real frames in a hidden window. It asks SDL for its offscreen driver
// (EGL on a software rasteriser, no display needed) unless the environment chose a driver, and
// skips the test, saying why, when the machine cannot give a GL context.

#include "engine/core/World.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/render/Renderer.hpp"

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::render::testing {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 240;

/// Average colour (0..1) of the pixels in [x0, x1) × [y0, y1), y = 0 at the top.
inline glm::vec3 Average(const Image& image, int x0, int y0, int x1, int y1) {
    glm::vec3 sum(0.0f);
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba8 p = image.At(x, y);
            sum += glm::vec3(p.r, p.g, p.b) / 255.0f;
            ++count;
        }
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

/// True when every channel is within `tolerance` (0..1 units).
inline ::testing::AssertionResult ColourNear(const glm::vec3& actual, const glm::vec3& expected,
                                             float tolerance = 0.03f) {
    const glm::vec3 d = glm::abs(actual - expected);
    if (d.x <= tolerance && d.y <= tolerance && d.z <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

/// The software GL driver keeps a few allocations until exit and is unloaded before the leak
/// checker runs, which then cannot name it (and so cannot apply tests/lsan.supp). Pinning it in
/// memory lets the suppressions see "_dri.so". Harmless without sanitizers.
inline void PinGlDriver() {
    static const bool pinned = [] {
        std::vector<std::string> folders;
        if (const char* custom = std::getenv("LIBGL_DRIVERS_PATH")) folders.emplace_back(custom);
        folders.insert(folders.end(), {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri",
                                       "/usr/lib64/dri", "/usr/lib/dri"});
        for (const std::string& folder : folders) {
            const std::string path = folder + "/swrast_dri.so";
            std::error_code ignored;
            if (std::filesystem::exists(path, ignored) &&
                dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE) != nullptr)
                return true;
        }
        return false;
    }();
    (void)pinned;
}

class OffscreenGlTest : public ::testing::Test {
  protected:
    void SetUp() override { OpenWindow(GlApiPreference::Auto); }

    void OpenWindow(GlApiPreference api) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);  // keep a driver the environment chose
#if defined(__SANITIZE_ADDRESS__)
        // llvmpipe registers its JIT code's unwind tables while holding the unwinder's lock; with
        // the leak checker's slow unwinding on malloc that deadlocks. softpipe has no JIT.
        setenv("GALLIUM_DRIVER", "softpipe", 0);
#endif
        PinGlDriver();
        RenderWindowSettings settings;
        settings.title = "render test";
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.resizable = false;
        settings.highDpi = false;
        settings.vsync = false;
        settings.api = api;
        std::string why;
        window = RenderWindow::Open(settings, why);
        if (!window) GTEST_SKIP() << "no offscreen GL context on this machine: " << why;
        renderer.emplace(window->Api());
        ASSERT_TRUE(renderer->IsReady());
    }

    /// Draws one frame of the world (and `ui`) and reads it back.
    Image Frame(const ui::DrawList* ui = nullptr) {
        stats = renderer->RenderFrame(scene, window->DrawableSize(), ui);
        Image image = window->ReadPixels();
        window->Swap();
        return image;
    }

    std::optional<RenderWindow> window;
    std::optional<Renderer> renderer;  // destroyed before the window, while its context lives
    World world;
    RenderScene& scene = world.AddSystem<RenderScene>(world);
    FrameStats stats;
};

}  // namespace engine::render::testing
