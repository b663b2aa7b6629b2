// The game binary: the engine's app loop with Pilfero's composition and its renderer.
#include "GameRenderer.hpp"
#include "HeapCounter.hpp"

#include "project/PilferoApp.hpp"

int main(int argc, char** argv) {
    Corvane::Project::PilferoApp game;
    Corvane::App::GameRenderer renderer;
    engine::AppHooks hooks = game.Hooks();
    hooks.version = PILFERO_VERSION;
    hooks.assetFolders = {PILFERO_INSTALLED_ASSETS, "assets"};
    hooks.render = [&renderer](engine::AppContext& app) { renderer.Render(app); };
    hooks.drawCounts = [&renderer] { return renderer.LastDraw(); };
    hooks.screenshot = [&renderer](engine::AppContext& app, const std::filesystem::path& file) {
        return renderer.Screenshot(app, file);
    };
    hooks.shutdown = [&renderer, shutdown = hooks.shutdown](engine::AppContext& app) {
        renderer.Release();  // before the window and its GL context go
        if (shutdown) shutdown(app);
    };
    if (Corvane::App::HeapCounting()) hooks.heapAllocations = &Corvane::App::HeapAllocations;
    return engine::RunAppFromCommandLine(argc, argv, hooks);
}
