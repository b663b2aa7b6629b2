// The game binary: the engine's app loop with Pilfero's composition.
#include "engine/core/World.hpp"
#include "engine/platform/App.hpp"

#include <epoxy/gl.h>

int main(int argc, char** argv) {
    engine::AppHooks hooks;
    hooks.setup = [](engine::AppContext& app) {
        app.world.SetBuildOrder({{"Boot", [](engine::Scene&) {}}});
    };
    hooks.render = [](engine::AppContext&) {
        glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    return engine::RunAppFromCommandLine(argc, argv, hooks);
}
