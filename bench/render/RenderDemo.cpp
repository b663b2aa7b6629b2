// Draws the render demo scene in a window (or offscreen with SDL_VIDEODRIVER=offscreen) and, with
// `--screenshot FILE.png`, writes the frame after a short warm-up and exits.
#include "engine/core/World.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/procedural/DemoScene.hpp"

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    using namespace engine;
    using namespace engine::render;
    std::string screenshot;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--screenshot") screenshot = argv[i + 1];

    RenderWindowSettings settings;
    settings.title = "Pilfero render demo";
    settings.width = 1280;
    settings.height = 720;
    settings.hidden = !screenshot.empty();
    std::string why;
    std::optional<RenderWindow> window = RenderWindow::Open(settings, why);
    if (!window) {
        std::fprintf(stderr, "render_demo: %s\n", why.c_str());
        return 1;
    }
    Renderer renderer(window->Api());
    World world;
    RenderScene& scene = world.AddSystem<RenderScene>(world);
    DemoScene demo(world);

    float time = 0.0f;
    for (int frame = 0;; ++frame) {
        SDL_Event event;
        bool quit = false;
        while (SDL_PollEvent(&event) != 0)
            if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
                quit = true;
        if (quit) break;
        time += 1.0f / 60.0f;
        world.Step(1.0f / 60.0f);
        demo.Update(time);
        const FrameStats& stats = renderer.RenderFrame(scene, window->DrawableSize());
        if (!screenshot.empty() && frame == 90) {
            const bool ok = SaveScreenshot(*window, screenshot);
            std::printf("%s: %zu draw calls, %zu triangles\n", ok ? "written" : "failed", stats.drawCalls,
                        stats.triangles);
            return ok ? 0 : 1;
        }
        window->Swap();
    }
    return 0;
}
