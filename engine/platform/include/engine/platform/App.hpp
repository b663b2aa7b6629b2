#pragma once
/// The app loop: reads the options, sets up the log, the data folder, the world and its asset
/// database, lets the game compose itself, loads the first scene of the build order and runs frames
/// headless or in a window until asked to quit (or --frames runs out).

#include "engine/platform/AppOptions.hpp"

#include <filesystem>
#include <functional>

namespace engine {

class AssetDatabase;
class SdlWindow;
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
    /// Runs once the loop has ended, while the world still exists.
    std::function<void(AppContext&)> shutdown;
};

/// Runs the app; the return value is the process exit code.
int RunApp(const AppOptions& options, const AppHooks& hooks);

/// Parses the command line (printing help or errors) and runs the app.
int RunAppFromCommandLine(int argc, char** argv, const AppHooks& hooks);

}  // namespace engine
