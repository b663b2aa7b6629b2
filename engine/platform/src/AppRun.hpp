#pragma once
// One run of the app, from the command line's options to its exit code: the window (unless
// headless), the script player and the recorder, which outlive each world; and the worlds
// themselves, one per launch (a script's relaunch step ends a world and starts the next).

#include "engine/core/Screen.hpp"
#include "engine/platform/App.hpp"
#include "engine/platform/FrameProfile.hpp"
#include "engine/platform/InputRecorder.hpp"
#include "engine/platform/ScriptPlayer.hpp"
#include "engine/platform/SdlInput.hpp"
#include "engine/platform/SdlWindow.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class InputQueue;
class World;

class AppRun {
  public:
    AppRun(const AppOptions& options, const AppHooks& hooks);
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    /// Runs every launch; the process exit code.
    int Run();

  private:
    struct Launch;
    enum class Outcome { Ended, Relaunch, Failed };

    bool LoadScript(std::string& problems);
    void ResolveDataDirectory();
    std::uint32_t ChooseSeed();
    bool OpenWindow();
    bool CheckTestSteps();
    std::unique_ptr<Launch> StartLaunch(std::uint32_t seed);
    Outcome RunFrames(Launch& launch);
    bool BeforeFrame(Launch& launch);
    void AfterFrame(Launch& launch, bool lastFrame);
    /// Hands the window's size (or the headless screen) to the world.
    void UpdateScreen(World& world);
    bool FramesLeft() const;
    void TakeScreenshot(Launch& launch, const std::filesystem::path& file);
    void EndLaunch(Launch& launch);
    std::uint64_t HeapAllocations() const;
    void NoteProgress(Launch& launch);
    bool ProfileRunning() const;
    void PaceHeadlessFrame(double frameStart);
    bool ReportProfile();
    /// Logs why nothing playable is left, and shows it when a player looks at the window.
    void ReportRunFailure(const std::string& reason);

    const AppOptions& options_;
    AppHooks hooks_;
    std::filesystem::path dataDir_;
    bool ownDataDir_ = false;  // made for a script that starts as a new install; removed at the end
    std::optional<script::Script> script_;  // read before the log is set up, played once it is
    std::unique_ptr<SdlWindow> window_;
    SdlInput headlessInput_;                             // the SDL input of a run without a window
    glm::ivec2 headlessScreen_ = Screen::kHeadlessSize;  // a run without a window: the script's, or a phone's
    std::unique_ptr<ScriptPlayer> player_;
    std::unique_ptr<InputRecorder> recorder_;
    std::uint64_t frames_ = 0;  // frames of the run, across launches
    double time_ = 0.0;         // [s] the frame times stepped so far
    int exitCode_ = 0;
    bool screenshotTaken_ = false;
    // --profile: the frames measured, and how far the game had come (seconds since process start).
    std::unique_ptr<FrameProfile> profile_;
    std::uint64_t profileFirstFrame_ = 0;
    std::optional<double> firstScreen_;
    std::optional<double> firstPlayable_;
};

}  // namespace engine
