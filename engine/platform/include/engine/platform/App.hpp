#pragma once
/// The app loop: reads the options, sets up the log, the data folder, the world and its asset
/// database, lets the game compose itself, loads the first scene of the build order and runs frames
/// headless or in a window until asked to quit (or --frames runs out, or the script ends).
///
/// A run depends only on its inputs when it is headless, scripted, replayed or recorded: the seed
/// (given, the script's, or drawn from the system's entropy and logged), the frame times, the
/// script and the assets. Background loads then complete on the frame after their request. Every
/// run ends by logging "state hash 0x..." over the world and what the game adds to it.

#include "engine/platform/AppOptions.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AssetDatabase;
class SdlWindow;
class StateHasher;
class TypeRegistry;
class World;

struct AppContext {
    World& world;
    TypeRegistry& registry;
    AssetDatabase& assets;
    const AppOptions& options;
    std::filesystem::path dataDir;
    SdlWindow* window;  ///< nullptr when headless
};

struct AppHooks {
    /// Registers the game's types and build order; runs before the first scene loads.
    std::function<void(AppContext&)> setup;
    /// Draws the frame the world has just stepped (window backend only).
    std::function<void(AppContext&)> render;
    /// Writes the last drawn frame to a PNG; false when it could not.
    std::function<bool(AppContext&, const std::filesystem::path&)> screenshot;
    /// Runs once the loop has ended, while the world still exists (also before a relaunch).
    std::function<void(AppContext&)> shutdown;
    /// Adds the game's own state to the state hash (the world's objects are already in it).
    std::function<void(AppContext&, StateHasher&)> stateHash;

    /// Steps a script may run for tests: "test VERB ARGS...".
    struct TestSteps {
        /// Why `words` (verb first) is no test step the game knows; empty when it is one.
        std::function<std::string(const std::vector<std::string>& words)> check;
        /// Runs it now; returns why it failed, empty when it ran.
        std::function<std::string(AppContext&, const std::vector<std::string>& words)> run;
    };
    TestSteps testSteps;
};

/// The state hash of the world as it is now: its objects, then the game's state.
std::uint64_t HashAppState(AppContext& app, const AppHooks& hooks);

/// Runs the app; the return value is the process exit code.
int RunApp(const AppOptions& options, const AppHooks& hooks);

/// Parses the command line (printing help or errors) and runs the app.
int RunAppFromCommandLine(int argc, char** argv, const AppHooks& hooks);

}  // namespace engine
