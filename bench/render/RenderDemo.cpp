// Draws the render demo scene in a window (or offscreen with SDL_VIDEODRIVER=offscreen) with a UI
// panel (text, an image and a button) over it and, with `--screenshot FILE.png`, writes the frame
// after a short warm-up and exits.
#include "engine/core/World.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DefaultIcons.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/looks/DemoScene.hpp"

#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {
// A rectangle anchored to `min`..`max` of its parent (fractions), as a child of `parent`.
engine::GameObject& UiBox(engine::World& world, const char* name, engine::Transform* parent, glm::vec2 min,
                          glm::vec2 max) {
    engine::GameObject& go = world.CreateGameObject(name, parent);
    auto& rect = go.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors(min, max);
    // With no size added, the anchors alone set the rectangle: the panel below, at 0.02 to 0.3
    // across a 1280 pixel wide canvas, runs from 25.6 to 384 pixels.
    rect.SetSizeDelta({0.0f, 0.0f});
    return go;
}

// Builds one tree: the canvas holds the panel, the panel holds title, coin and button, and the
// button holds its label. Each box's fractions are therefore of its own parent, not of the screen.
// The icon atlas is added first, as the images further down pick their sprites from it by name.
void BuildPanel(engine::World& world, engine::ui::UiSystem& ui) {
    engine::ui::SpriteAtlasBuilder icons;
    engine::ui::AddDefaultIcons(icons);
    ui.Resources().Sprites().AddAtlas(icons.Build());
    engine::GameObject& canvas = UiBox(world, "Canvas", nullptr, {0, 0}, {1, 1});
    canvas.AddComponent<engine::ui::Canvas>();
    engine::GameObject& panel = UiBox(world, "Panel", &canvas.GetTransform(), {0.02f, 0.72f}, {0.3f, 0.97f});
    panel.AddComponent<engine::ui::Image>().SetColor({0.08f, 0.09f, 0.14f, 0.85f});
    engine::GameObject& title = UiBox(world, "Title", &panel.GetTransform(), {0.05f, 0.6f}, {0.95f, 0.95f});
    auto& text = title.AddComponent<engine::ui::Text>();
    text.SetText("Loot <color=#FFD24A>120</color>");
    text.SetFontSize(34.0f);
    engine::GameObject& coin = UiBox(world, "Coin", &panel.GetTransform(), {0.06f, 0.1f}, {0.26f, 0.52f});
    coin.AddComponent<engine::ui::Image>().SetSprite("coin");
    engine::GameObject& button = UiBox(world, "Button", &panel.GetTransform(), {0.36f, 0.12f}, {0.94f, 0.5f});
    // The image sits on the same object as the button, while the label is a child stretched over
    // the whole of it.
    auto& face = button.AddComponent<engine::ui::Image>();
    face.SetSprite("rounded_rect");
    face.SetColor({0.25f, 0.7f, 0.4f, 1.0f});
    button.AddComponent<engine::ui::Button>();
    engine::GameObject& label = UiBox(world, "Label", &button.GetTransform(), {0, 0}, {1, 1});
    auto& labelText = label.AddComponent<engine::ui::Text>();
    labelText.SetText("Play");
    labelText.SetFontSize(30.0f);
    labelText.SetAlignment(engine::ui::Alignment::MiddleCenter);
}
}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    using namespace engine::render;
    using namespace Corvane::Pilfero::Game::Looks;
    std::string screenshot;
    // Stopping one short of the end keeps `argv[i + 1]` a real argument, so a trailing
    // `--screenshot` with no file name is ignored and the demo runs in its window. If the option
    // is repeated, the last file wins.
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
    // Declared after the window whose GL interface it uses, so it is destroyed before the window
    // is.
    Renderer renderer(window->Api());
    World world;
    RenderScene& scene = world.AddSystem<RenderScene>(world);
    DemoScene demo(world);
    auto& ui = world.AddSystem<engine::ui::UiSystem>(world);
    world.GetScreen().SetSize(window->DrawableSize());
    BuildPanel(world, ui);

    float time = 0.0f;
    // No end condition: the loop is left by a quit request or by the return after the screenshot.
    for (int frame = 0;; ++frame) {
        SDL_Event event;
        bool quit = false;
        // Empties the queue each frame. A flag carries the request out, because a `break` in here
        // would leave only this inner loop.
        while (SDL_PollEvent(&event) != 0)
            if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
                quit = true;
        if (quit) break;
        // Time advances by a fixed step, not by the clock, so frame 90 shows the scene at 91/60,
        // about 1.52 seconds, however fast the machine draws.
        time += 1.0f / 60.0f;
        world.Step(1.0f / 60.0f);
        demo.Update(time);
        const FrameStats& stats = renderer.RenderFrame(scene, window->DrawableSize(), &ui.GetDrawList());
        // Taken before the swap, as a back buffer's contents are undefined after it.
        if (!screenshot.empty() && frame == 90) {
            const bool ok = SaveScreenshot(*window, screenshot);
            std::printf("%s: %zu draw calls, %zu triangles\n", ok ? "written" : "failed", stats.drawCalls,
                        stats.triangles);
            // The exit code tells a calling script whether the file was written.
            return ok ? 0 : 1;
        }
        window->Swap();
    }
    return 0;
}
