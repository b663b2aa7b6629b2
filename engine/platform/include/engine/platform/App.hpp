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

#include <cstddef>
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
    /// Runs once per process before the window opens, with the options and the data folder: work
    /// that needs neither the window nor the world may start here on a thread of its own, so it
    /// overlaps the window's and the GL driver's start instead of following it.
    std::function<void(const AppOptions&, const std::filesystem::path& dataDir)> prepare;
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

    /// How far the game has come since the process started, asked after each frame until both are
    /// reached (for the start-up times of --profile, which starts measuring once it is playable).
    struct Progress {
        bool screenShown = false;  ///< the player sees the game's first screen
        bool playable = false;     ///< the player can play
    };
    std::function<Progress(AppContext&)> progress;
    /// What the frame `render` drew last cost.
    struct DrawCounts {
        std::size_t drawCalls = 0;  ///< all of them; of which:
        std::size_t sceneDrawCalls = 0;
        std::size_t uiDrawCalls = 0;  ///< the rest are the debug GUI's
        std::size_t triangles = 0;
    };
    std::function<DrawCounts()> drawCounts;
    /// Heap allocations the process has made so far, in every thread; unset in a build that cannot
    /// count them.
    std::function<std::uint64_t()> heapAllocations;
    /// Printed by --version.
    std::string version;
    /// Where the assets are looked for without --assets, relative to the binary's folder, first
    /// found first (engine/platform/AssetsLocation.hpp).
    std::vector<std::filesystem::path> assetFolders;
};

/// The state hash of the world as it is now: its objects, then the game's state.
std::uint64_t HashAppState(AppContext& app, const AppHooks& hooks);

/// Runs the app; the return value is the process exit code.
int RunApp(const AppOptions& options, const AppHooks& hooks);

/// Parses the command line (printing help or errors) and runs the app.
int RunAppFromCommandLine(int argc, char** argv, const AppHooks& hooks);

}  // namespace engine
