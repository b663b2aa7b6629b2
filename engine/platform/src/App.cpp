#include "engine/platform/App.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/log/LogSetup.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/SdlWindow.hpp"
#include "engine/prefs/DataDirectory.hpp"

#include <SDL.h>

#include <cstdio>
#include <memory>

namespace engine {

namespace {
bool FramesLeft(const AppOptions& options, const World& world) {
    return !options.frames || world.GetTime().frameCount < *options.frames;
}

void PaceFrame(const World& world, Uint64 frameStart) {
    const int target = world.GetTime().targetFrameRate;
    if (target <= 0) return;
    const double budget = 1.0 / target;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}
}  // namespace

int RunApp(const AppOptions& options, const AppHooks& hooks) {
    const std::filesystem::path dataDir = prefs::ResolveDataDirectory(options.dataDir);
    log::Options logOptions;
    logOptions.level = options.logLevel;
    logOptions.filePath = dataDir / "pilfero.log";
    log::Configure(logOptions);
    log::Info("App", "Run", "data {}, assets {}, seed {}, {}", dataDir.string(), options.assetsDir.string(),
              options.seed, options.headless ? "headless" : "window");

    std::unique_ptr<SdlWindow> window;
    if (!options.headless) {
        std::string error;
        window = SdlWindow::Open({"Pilfero", options.width, options.height, false}, error);
        if (!window) {
            log::Error("App", "Run", "{}; try --headless", error);
            return 1;
        }
        log::Info("App", "Run", "OpenGL {}", window->GlDescription());
    }

    TypeRegistry registry;
    World world(options.seed);
    auto& assets = world.AddSystem<AssetDatabase>(options.assetsDir, registry);
    auto& input = world.AddSystem<InputQueue>();
    AppContext context{world, registry, assets, options, dataDir, window.get()};
    if (hooks.setup) hooks.setup(context);
    if (world.SceneCountInBuildOrder() == 0) {
        log::Error("App", "Run", "the build order is empty: nothing to run");
        return 1;
    }
    world.LoadSceneNow(0);

    bool running = true;
    bool shotTaken = false;
    int exitCode = 0;
    // The screenshot is read from the back buffer of the last frame, before it is presented.
    auto takeScreenshot = [&] {
        shotTaken = true;
        if (!hooks.screenshot || !hooks.screenshot(context, *options.screenshot)) {
            log::Error("App", "Run", "could not write the screenshot {}", options.screenshot->string());
            exitCode = 1;
        } else {
            log::Info("App", "Run", "screenshot written to {}", options.screenshot->string());
        }
    };
    if (window) Screen::SetSize(window->DrawableSize());
    if (window) {
        Uint64 last = SDL_GetPerformanceCounter();
        while (running && FramesLeft(options, world) && !world.QuitRequested()) {
            const Uint64 start = SDL_GetPerformanceCounter();
            running = window->PumpEvents(world, input);
            Screen::SetSize(window->DrawableSize());
            const float dt = static_cast<float>(static_cast<double>(start - last) /
                                                static_cast<double>(SDL_GetPerformanceFrequency()));
            last = start;
            world.Step(dt);
            if (hooks.render) hooks.render(context);
            const bool lastFrame = !running || !FramesLeft(options, world) || world.QuitRequested();
            if (lastFrame && options.screenshot) takeScreenshot();
            window->Present();
            PaceFrame(world, start);
        }
    } else {
        while (FramesLeft(options, world) && !world.QuitRequested()) world.Step(options.frameTime);
    }
    world.NotifyAppQuit();

    if (options.screenshot && !shotTaken) takeScreenshot();
    if (hooks.shutdown) hooks.shutdown(context);
    log::Info("App", "Run", "quit after {} frames", world.GetTime().frameCount);
    log::Flush();
    return exitCode;
}

int RunAppFromCommandLine(int argc, char** argv, const AppHooks& hooks) {
    const std::string program = argc > 0 ? argv[0] : "pilfero";
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const AppOptionsParse parsed = ParseAppOptions(args);
    if (parsed.showHelp) {
        std::fputs(AppUsage(program).c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), AppUsage(program).c_str());
        return 2;
    }
    return RunApp(parsed.options, hooks);
}

}  // namespace engine
