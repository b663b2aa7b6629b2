#pragma once
/// Command-line options of the game binary.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.hpp"

namespace engine {

struct AppOptions {
    bool headless = false;                         ///< --headless: no window, frames stepped at frameTime
    std::optional<std::uint64_t> frames;           ///< --frames N: quit after N frames
    std::optional<std::filesystem::path> dataDir;  ///< --data-dir DIR: preferences and logs
    std::filesystem::path assetsDir = "assets";    ///< --assets DIR: the resources folder
    std::optional<std::uint32_t> seed;       ///< --seed N: random seed (default: the script's, else drawn)
    log::Level logLevel = log::Level::Info;  ///< --log-level L
    std::optional<std::filesystem::path> screenshot;  ///< --screenshot FILE.png: the last frame, on quit
    float frameTime = 1.0f / 60.0f;                   ///< --frame-time S: headless frame length [s]
    int width = 540;                                  ///< --size WxH: window size in pixels
    int height = 960;
    /// --service KEY=VALUE (repeatable): one setting of the local services ("ads.fill_rate=0.5"),
    /// applied over the data folder's services.json; the game reads and checks them.
    std::vector<std::string> serviceSettings;
    std::optional<std::filesystem::path>
        script;  ///< --script FILE: steps that drive the run (docs/scripts.md)
    std::optional<std::filesystem::path> replay;  ///< --replay FILE: a recording played back
    std::optional<std::filesystem::path> record;  ///< --record FILE: every input and frame time, as a script
    /// --profile N: measures N frames once the game is playable and the script (if any) has run its
    /// steps, prints the figures and quits
    std::optional<std::uint64_t> profile;
    bool paced = false;  ///< --paced: headless frames keep the frame time's pace in real time
};

struct AppOptionsParse {
    AppOptions options;
    bool showHelp = false;
    bool showVersion = false;
    bool assetsGiven = false;  ///< --assets was on the command line
    std::string error;         ///< non-empty when the command line was refused
};

/// Most frames --profile measures (the samples are held in memory).
inline constexpr std::uint64_t kMaxProfileFrames = 1'000'000;

AppOptionsParse ParseAppOptions(const std::vector<std::string>& args);
/// The --help text.
std::string AppUsage(const std::string& programName);

}  // namespace engine
