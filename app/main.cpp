// The game binary: the engine's app loop with Pilfero's composition.
#include "project/PilferoApp.hpp"

#include <epoxy/gl.h>

int main(int argc, char** argv) {
    Corvane::Project::PilferoApp game;
    engine::AppHooks hooks = game.Hooks();
    hooks.render = [](engine::AppContext&) {
        glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    return engine::RunAppFromCommandLine(argc, argv, hooks);
}
