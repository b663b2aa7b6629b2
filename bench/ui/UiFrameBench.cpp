// Layout and draw-list build of a steady screen of 200 elements (40 rows of a sliced background,
// an icon, a radial fill and two labels; the icons come from three sprite atlases, the labels from
// the font's page), and the same screen with a counting label and a fading group, as a HUD has.
// Reports heap allocations per frame (goal 0), the meshes rebuilt per frame and the draw commands;
// BM_DrawScreenOffscreen also draws the screen with GL and reports its draw calls.

#include "AllocationCounter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/DefaultIcons.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shapes.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace engine;
using namespace engine::ui;

// Fixture shared by the three benchmarks. The constructor fills the world and then steps it, so a
// benchmark that declares a Screen before its AllocationScope counts only its own frames. `world`
// must stay the first member, because the initialiser of `ui` adds a system to it; `group` and
// `counter` point at components inside that world and are valid only as long as the Screen lives.
struct Screen {
    World world;
    UiSystem& ui = world.AddSystem<UiSystem>(world);
    CanvasGroup* group = nullptr;
    Text* counter = nullptr;
    // Grows by 1 for the background and by 4 for its children in each row: 40 * 5 = 200. The
    // canvas object is not counted.
    int elements = 0;

    // Passes one point as both anchors, so the element keeps the given size instead of stretching
    // with its parent. Callers go through GetGameObject() to add the Image or Text that makes it
    // visible.
    RectTransform& Element(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size) {
        GameObject& go = world.CreateGameObject(name, &parent);
        RectTransform& rect = go.AddComponent<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    Screen() {
        SpriteAtlasBuilder builder;
        AddDefaultIcons(builder, 64);
        ui.Resources().Sprites().AddAtlas(builder.Build());
        // Two more atlases, as screens that bring their own icons have.
        for (const char* name : {"dot_a", "dot_b"}) {
            // A new builder per name puts each dot in an atlas of its own. The circle spans 2 to
            // 62 of the 64 pixels, leaving a 2 pixel margin.
            SpriteAtlasBuilder extra;
            extra.Add(name, 64, 64, [](BitmapView& v) { FillCircle(v, {32, 32}, 30, {}); });
            ui.Resources().Sprites().AddAtlas(extra.Build());
        }

        GameObject& canvasObject = world.CreateGameObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<CanvasScaler>();
        group = &canvasObject.AddComponent<CanvasGroup>();
        Transform& root = canvasObject.GetTransform();

        for (int row = 0; row < 40; ++row) {
            // Rows hang from the canvas's top edge at a pitch of 46 for a height of 44, which
            // leaves gaps of 2: row 0 is at -30, row 1 at -76, row 39 at -1824.
            const float y = -30.0f - 46.0f * static_cast<float>(row);
            RectTransform& back = Element("row", root, {0.5f, 1.0f}, {0, y}, {1000, 44});
            Image& background = back.GetGameObject().AddComponent<Image>();
            background.SetSprite("rounded_rect");
            background.SetType(ImageType::Sliced);
            ++elements;

            Image& icon = Element("icon", back.GetTransform(), {0, 0.5f}, {30, 0}, {40, 40})
                              .GetGameObject()
                              .AddComponent<Image>();
            // Neighbouring rows take their icons from different atlases: 14 rows use the coin, 13
            // each of the dots.
            icon.SetSprite(row % 3 == 0 ? "coin" : (row % 3 == 1 ? "dot_a" : "dot_b"));
            Image& ring = Element("ring", back.GetTransform(), {1, 0.5f}, {-30, 0}, {40, 40})
                              .GetGameObject()
                              .AddComponent<Image>();
            ring.SetSprite("ring");
            ring.SetType(ImageType::Filled);
            // Runs from 0 in the first row to 39/40 = 0.975 in the last, so each ring has a
            // different fill.
            ring.SetFillAmount(static_cast<float>(row) / 40.0f);
            Text& label = Element("label", back.GetTransform(), {0.3f, 0.5f}, {0, 0}, {400, 40})
                              .GetGameObject()
                              .AddComponent<Text>();
            label.SetFontSize(28);
            label.SetText("Room " + std::to_string(row + 1) + " <color=#FFD700>loot</color>");
            Text& value = Element("value", back.GetTransform(), {0.8f, 0.5f}, {0, 0}, {200, 40})
                              .GetGameObject()
                              .AddComponent<Text>();
            value.SetFontSize(28);
            value.SetAlignment(Alignment::MiddleRight);
            value.SetText(std::to_string(1000 * (row + 1)) + " <sprite name=\"coin\">");
            if (row == 0) counter = &value;
            elements += 4;
        }
        for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);  // glyphs rasterised, caches warm
    }
};

// Call after the timing loop, when iterations() is final. Only the allocations are averaged over
// the run; the other counters are read from the last frame built, so they stand for the run only
// if its frames are alike.
void Report(benchmark::State& state, const Screen& screen, const bench::AllocationScope& allocations) {
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
    state.counters["commands"] = static_cast<double>(screen.ui.GetDrawList().commands.size());
    state.counters["vertices"] = static_cast<double>(screen.ui.GetDrawList().vertices.size());
    state.counters["elements"] = screen.elements;
    state.counters["meshRebuilds"] = static_cast<double>(screen.ui.LastPass().meshRebuilds);
}

// Calls Rebuild directly instead of stepping the world, so the time is that of the UI pass alone,
// with nothing changed between iterations.
void BM_SteadyScreen(benchmark::State& state) {
    Screen screen;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        screen.ui.Rebuild(screen.world);
        benchmark::DoNotOptimize(screen.ui.GetDrawList().vertices.data());
    }
    Report(state, screen, allocations);
}
BENCHMARK(BM_SteadyScreen);

// Changes the text and the alpha before each Step, so that the step works on the new values.
// Unlike the steady case, the time covers the whole world step.
void BM_CountingLabelAndFade(benchmark::State& state) {
    Screen screen;
    std::string text;
    // The longest text is 4 digits plus a 21 character tag, 25 in all. Reserving ahead of the
    // AllocationScope keeps this string's own buffer out of the count.
    text.reserve(64);
    int frame = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        char digits[16];
        // Stays within 1000 to 9999 (frame 8999 gives 9999, frame 9000 gives 1000 again), so the
        // label always has four digits and the buffer cannot overflow. to_chars writes no
        // terminator, hence the assign up to `end`.
        const auto end = std::to_chars(digits, digits + sizeof(digits), 1000 + frame % 9000).ptr;
        text.assign(digits, end);
        text.append(" <sprite name=\"coin\">");
        screen.counter->SetText(text);
        // Climbs from 0.5 at frame 0 through 0.75 at frame 30 to about 0.992 at frame 59, then
        // drops back to 0.5; the value differs from the previous frame's every time.
        screen.group->SetAlpha(0.5f + 0.5f * static_cast<float>(frame % 60) / 60.0f);
        ++frame;
        screen.world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(screen.ui.GetDrawList().vertices.data());
    }
    Report(state, screen, allocations);
}
BENCHMARK(BM_CountingLabelAndFade);

// The steady screen built and drawn each frame into an offscreen window (llvmpipe: the time is the
// software rasteriser's; the draw calls are the figure that counts).
void BM_DrawScreenOffscreen(benchmark::State& state) {
    // Must precede Open. The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    render::RenderWindowSettings settings;
    settings.hidden = true;
    // With vsync on, Swap could wait for the display and hide the cost of drawing.
    settings.vsync = false;
    settings.width = 540;
    settings.height = 960;
    std::string why;
    std::optional<render::RenderWindow> window = render::RenderWindow::Open(settings, why);
    if (!window) {
        state.SkipWithError(("no offscreen GL context: " + why).c_str());
        return;
    }
    {
        render::Renderer renderer(window->Api());
        Screen screen;
        render::RenderScene& scene = screen.world.AddSystem<render::RenderScene>(screen.world);
        // The constructor's steps ran before this size was set and before the render scene
        // existed, so the loop below warms up again, this time with drawing included.
        screen.world.GetScreen().SetSize({settings.width, settings.height});
        for (int i = 0; i < 5; ++i) {
            screen.world.Step(1.0f / 60.0f);
            renderer.RenderFrame(scene, window->DrawableSize(), &screen.ui.GetDrawList());
        }
        for (auto _ : state) {
            // Step comes first because RenderFrame draws the list that the step has built; Swap is
            // part of the measured time.
            screen.world.Step(1.0f / 60.0f);
            renderer.RenderFrame(scene, window->DrawableSize(), &screen.ui.GetDrawList());
            window->Swap();
        }
        state.counters["uiDrawCalls"] = static_cast<double>(renderer.LastFrame().uiDrawCalls);
        state.counters["commands"] = static_cast<double>(screen.ui.GetDrawList().commands.size());
    }
}
BENCHMARK(BM_DrawScreenOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
