#include "AppRun.hpp"

#include "StopSignals.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/StateHash.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/log/LogSetup.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/platform/ProcessStats.hpp"
#include "engine/prefs/DataDirectory.hpp"
#include "engine/script/ScriptReader.hpp"

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>

namespace engine {

// Member order matters here: the asset system is given the registry and the context refers to the
// members above it. Destruction goes in reverse, so the world goes before the registry.
struct AppRun::Launch {
    TypeRegistry registry;
    World world;
    AssetDatabase& assets;
    InputQueue& input;
    AppContext context;
    std::uint64_t lastCounter = 0;  // the window's clock when the previous frame began

    Launch(std::uint32_t seed, const AppOptions& options, const std::filesystem::path& dataDir,
           SdlWindow* window)
        : world(seed),
          assets(world.AddSystem<AssetDatabase>(options.assetsDir, registry)),
          input(world.AddSystem<InputQueue>()),
          context{world, registry, assets, options, dataDir, window} {}
};

// One function serves the closing log line, the recording's last check and the script's hash step,
// so these values can be compared with each other. The app's own part is added after the world's
// objects, and only if the hook is set.
std::uint64_t HashAppState(AppContext& app, const AppHooks& hooks) {
    StateHasher hasher;
    HashWorldObjects(app.world, hasher);
    if (hooks.stateHash) hooks.stateHash(app, hasher);
    return hasher.Value();
}

AppRun::AppRun(const AppOptions& options, const AppHooks& hooks) : options_(options), hooks_(hooks) {}

AppRun::~AppRun() {
    // Only a folder made by ResolveDataDirectory is deleted; one that was resolved, such as the
    // player's own, is left alone. The overload taking an error code reports a failed removal
    // without throwing from the destructor.
    if (!ownDataDir_) return;
    std::error_code error;
    std::filesystem::remove_all(dataDir_, error);
}

// Reads the script before anything else: it may ask for a data folder of its own, where the log goes.
// `problems` gets one line per error, logged once the log is set up.
bool AppRun::LoadScript(std::string& problems) {
    // --script wins when both options are given, and Run names the source by the same rule. No
    // file at all is a success that leaves script_ empty.
    const std::optional<std::filesystem::path>& file = options_.script ? options_.script : options_.replay;
    if (!file) return true;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // A file that did not open arrives here with its fail bit set. An empty one sets that bit on
    // `text` rather than on `in`, so it goes on to the parser as empty text.
    if (!in) {
        problems = "the script " + file->string() + " cannot be read";
        return false;
    }
    script::ScriptParse parsed = script::ParseScript(text.str());
    if (!parsed.Ok()) {
        problems = script::FormatErrors(file->string(), parsed.errors);
        return false;
    }
    script_ = std::move(parsed.script);
    return true;
}

// Needs LoadScript to have run and script_ not yet to be moved into the player. An explicit data
// folder beats the script's wish for a fresh one, and a script that failed to load leaves the
// usual folder in use.
void AppRun::ResolveDataDirectory() {
    if (options_.dataDir || !script_ || !script_->freshData) {
        dataDir_ = prefs::ResolveDataDirectory(options_.dataDir);
        return;
    }
    // A script that starts as a new install must not play on (or change) the player's saved game.
    std::string pattern = (std::filesystem::temp_directory_path() / "pilfero-run-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` must be a writable string and holds the real
    // folder name afterwards. If it fails, the run goes on in the usual folder, and Run warns when
    // saved data is found there.
    if (mkdtemp(pattern.data()) != nullptr) {
        dataDir_ = pattern;
        ownDataDir_ = true;
    } else {
        dataDir_ = prefs::ResolveDataDirectory(std::nullopt);
    }
}

// The order is --seed, then the script, then chance. It reads the script through player_, so the
// player must exist before this is called.
std::uint32_t AppRun::ChooseSeed() {
    const std::optional<std::uint32_t> scripted = player_ ? player_->GetScript().seed : std::nullopt;
    if (options_.seed && scripted && *options_.seed != *scripted)
        log::Warning("App", "Run", "--seed {} replaces the script's seed {}; the run may differ from it",
                     *options_.seed, *scripted);
    if (options_.seed) return *options_.seed;
    if (scripted) return *scripted;
    // Every run of the game draws its own (the level road intends a new order each time); the log
    // tells it, so the run can be repeated with --seed.
    std::random_device entropy;
    return entropy();
}

// A headless run succeeds with window_ left null, and the rest of the class tests that pointer to
// tell the two modes apart. A screen size in the script replaces the one from the options.
bool AppRun::OpenWindow() {
    if (options_.headless) return true;
    int width = options_.width, height = options_.height;
    if (player_ && player_->GetScript().screenWidth) {
        width = *player_->GetScript().screenWidth;
        height = *player_->GetScript().screenHeight;
    }
    std::string error;
    window_ = SdlWindow::Open({"Pilfero", width, height, false}, error);
    if (!window_) {
        log::Error("App", "Run", "{}; try --headless", error);
        return false;
    }
    log::Info("App", "Run", "OpenGL {}", window_->GlDescription());
    // The size asked for is in window units and the drawable is in pixels. On a dense display an
    // 800x600 window may draw 1600x1200, which triggers the warning below.
    const glm::ivec2 drawable = window_->DrawableSize();
    if (player_ && player_->GetScript().screenWidth && drawable != glm::ivec2(width, height))
        log::Warning("App", "Run",
                     "the script's screen is {}x{} but the window draws {}x{}; taps and positions "
                     "may land elsewhere",
                     width, height, drawable.x, drawable.y);
    return true;
}

// Runs before a window opens or a world exists, so a misspelt test stops the run early. The loop
// keeps going after an error, which lets one run report each bad step; an empty answer from the
// check means the words are fine.
bool AppRun::CheckTestSteps() {
    if (!player_) return true;
    bool ok = true;
    for (const script::Step& step : player_->GetScript().steps) {
        const auto* test = std::get_if<script::TestStep>(&step.action);
        if (test == nullptr) continue;
        const std::string why =
            hooks_.testSteps.check ? hooks_.testSteps.check(test->words) : "this app has no test steps";
        if (why.empty()) continue;
        log::Error("App", "Run", "{}:{}: test {}: {}", player_->Source(), step.line, test->words.front(),
                   why);
        ok = false;
    }
    return ok;
}

std::unique_ptr<AppRun::Launch> AppRun::StartLaunch(std::uint32_t seed) {
    auto launch = std::make_unique<Launch>(seed, options_, dataDir_, window_.get());
    // The world knows its screen before the game sets it up, so what the setup lays out fits.
    UpdateScreen(launch->world);
    // A run that must repeat itself cannot let a background read finish when the disk allows.
    if (options_.headless || player_ || recorder_) launch->assets.SetCompletion(AssetCompletion::NextFrame);
    if (hooks_.setup) hooks_.setup(launch->context);
    // What the setup started (threads, the preferences) ends with the launch it cannot run.
    if (!launch->world.RunFailure().empty()) {
        ReportRunFailure(launch->world.RunFailure());
        EndLaunch(*launch);
        return nullptr;
    }
    if (launch->world.SceneCountInBuildOrder() == 0) {
        ReportRunFailure("the build order is empty: nothing to run");
        EndLaunch(*launch);
        return nullptr;
    }
    if (player_) {
        Launch* current = launch.get();
        // The player outlives the launches; its hooks reach the one running now.
        ScriptPlayer::Hooks playerHooks;
        playerHooks.stepRan = [this](const script::Step& step) {
            if (recorder_) recorder_->NoteStep(step);
        };
        playerHooks.stateHash = [this, current] { return HashAppState(current->context, hooks_); };
        playerHooks.runTest = [this, current](const std::vector<std::string>& words) {
            return hooks_.testSteps.run ? hooks_.testSteps.run(current->context, words)
                                        : std::string("this app has no test steps");
        };
        player_->SetHooks(std::move(playerHooks));
    }
    launch->world.LoadSceneNow(0);
    if (!launch->world.RunFailure().empty()) {
        ReportRunFailure(launch->world.RunFailure());
        EndLaunch(*launch);
        return nullptr;
    }
    launch->lastCounter = SDL_GetPerformanceCounter();
    return launch;
}

void AppRun::UpdateScreen(World& world) {
    if (!window_) {
        world.GetScreen().SetSize(headlessScreen_);
        return;
    }
    // A minimised window draws nothing; the world keeps the size it had.
    const glm::ivec2 drawable = window_->DrawableSize();
    if (drawable.x > 0 && drawable.y > 0) world.GetScreen().SetSize(drawable);
}

// The limit covers the whole run: with 100 frames allowed and a relaunch after 60, the next launch
// gets 40. A limit of 0 steps no frame at all.
bool AppRun::FramesLeft() const {
    return !options_.frames || frames_ < *options_.frames;
}

// A missing hook counts as a failed write. The exit code becomes 1, but the run carries on.
void AppRun::TakeScreenshot(Launch& launch, const std::filesystem::path& file) {
    if (!hooks_.screenshot || !hooks_.screenshot(launch.context, file)) {
        log::Error("App", "Run", "could not write the screenshot {}", file.string());
        exitCode_ = 1;
    } else {
        log::Info("App", "Run", "screenshot written to {}", file.string());
    }
}

// Runs the script's steps due now; false when the run must not step this frame.
bool AppRun::BeforeFrame(Launch& launch) {
    if (!player_) return true;
    SdlScreenScale scale{glm::vec2(1.0f), glm::vec2(launch.world.GetScreen().Size())};
    if (window_) scale = window_->ScreenScale();
    ScriptPlayer::Frame frame{launch.world, launch.input, window_ ? window_->Input() : headlessInput_,
                              scale,        frames_,      time_};
    player_->BeforeFrame(frame);
    if (player_->Failed()) {
        exitCode_ = 1;
        return false;
    }
    if (const auto size = player_->TakeResize()) {
        if (window_) {
            window_->SetSize(static_cast<int>(static_cast<float>(size->x) / scale.windowToPixels.x),
                             static_cast<int>(static_cast<float>(size->y) / scale.windowToPixels.y));
            UpdateScreen(launch.world);  // the frame about to run lays out at the new size
        } else if (launch.world.GetScreen().SetSize(*size))
            headlessScreen_ = *size;  // kept by the next launch too
    }
    return !launch.world.QuitRequested();
}

void AppRun::AfterFrame(Launch& launch, bool lastFrame) {
    if (player_) {
        // The request is taken even when it cannot be served, so a headless run warns once and
        // does not ask again in the next frame.
        if (const auto file = player_->TakeScreenshot()) {
            if (window_)
                TakeScreenshot(launch, *file);
            else
                log::Warning("App", "Run", "a screenshot needs the window backend; {} is skipped", *file);
        }
    }
    if (lastFrame && options_.screenshot && window_) {
        TakeScreenshot(launch, *options_.screenshot);
        screenshotTaken_ = true;
    }
}

AppRun::Outcome AppRun::RunFrames(Launch& launch) {
    World& world = launch.world;
    bool running = true;
    while (running && FramesLeft() && !world.QuitRequested() && StopSignals::Caught() == 0) {
        // The profile's clock and counts only measure: nothing below feeds them into the frame.
        // Whether this frame is measured is decided before it runs: the frame in which the game
        // becomes playable, or the script runs its last step, is not a steady one.
        const bool measured = ProfileRunning();
        if (measured && profile_->Count() == 0) profileFirstFrame_ = frames_;
        const double frameStart = SecondsSinceProcessStart();
        const std::uint64_t frameAllocations = HeapAllocations();
        const std::uint64_t counter = SDL_GetPerformanceCounter();
        if (window_) {
            // While a script drives the run, what a player does in the window is not the game's.
            running = window_->PumpEvents(world, launch.input, !(player_ && player_->DrivesInput()));
            UpdateScreen(world);  // a resize reaches the UI and the cameras in this frame
        }
        if (!BeforeFrame(launch)) break;
        if (player_ && player_->TakeRelaunch()) return Outcome::Relaunch;
        if (player_ && player_->Finished() && !window_ && !options_.frames && !profile_) {
            log::Info("App", "Run", "the script {} has run to its end", player_->Source());
            break;
        }
        float dt = options_.frameTime;
        // A stalled window frame counts for a second at most (the world clamps it further), so a
        // recording holds only frame times that --frame-time and a script accept.
        if (window_)
            dt = static_cast<float>(std::min(1.0, static_cast<double>(counter - launch.lastCounter) /
                                                      static_cast<double>(SDL_GetPerformanceFrequency())));
        // A window frame shorter than a run may step is stepped at the shortest, so a recording
        // replays it.
        if (window_ && dt > 0.0f && dt < script::kMinFrameTime) dt = script::kMinFrameTime;
        launch.lastCounter = counter;
        if (player_ && player_->FrameTime()) dt = *player_->FrameTime();
        if (recorder_) recorder_->NoteFrame(frames_, dt, world.GetScreen().Size(), launch.input.Events());
        FrameSample sample;
        const std::uint64_t stepAllocations = HeapAllocations();
        const double stepStart = SecondsSinceProcessStart();
        world.Step(dt);
        sample.simulationSeconds = SecondsSinceProcessStart() - stepStart;
        sample.stepAllocations = HeapAllocations() - stepAllocations;
        ++frames_;
        time_ += world.GetTime().unscaledDeltaTime;
        if (window_) {
            const double renderStart = SecondsSinceProcessStart();
            if (hooks_.render) hooks_.render(launch.context);
            AfterFrame(launch, !running || !FramesLeft() || world.QuitRequested());
            window_->Present();
            sample.renderSeconds = SecondsSinceProcessStart() - renderStart;
            if (hooks_.drawCounts) {
                const AppHooks::DrawCounts drawn = hooks_.drawCounts();
                sample.drawCalls = drawn.drawCalls;
                sample.sceneDrawCalls = drawn.sceneDrawCalls;
                sample.uiDrawCalls = drawn.uiDrawCalls;
                sample.triangles = drawn.triangles;
            }
        } else {
            AfterFrame(launch, false);
        }
        sample.allocations = HeapAllocations() - frameAllocations;
        NoteProgress(launch);
        if (measured) {
            profile_->Add(sample);
            if (profile_->Full()) break;
        }
        // A background scene load counts frames, so waiting out the frame rate while one runs would
        // only hold back the scene it loads (the loading screen's frames cost next to nothing).
        const bool pace = !world.SceneLoadAdvancing();
        if (window_ && pace) {
            const int target = world.GetTime().targetFrameRate;
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - counter) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
            if (target > 0 && spent < 1.0 / target)
                SDL_Delay(static_cast<Uint32>((1.0 / target - spent) * 1000.0));
        } else if (!window_ && options_.paced && pace) {
            PaceHeadlessFrame(frameStart + static_cast<double>(dt));
        }
    }
    if (!world.RunFailure().empty()) {
        ReportRunFailure(world.RunFailure());
        return Outcome::Failed;
    }
    return player_ && player_->Failed() ? Outcome::Failed : Outcome::Ended;
}

std::uint64_t AppRun::HeapAllocations() const {
    return hooks_.heapAllocations ? hooks_.heapAllocations() : 0;
}

void AppRun::NoteProgress(Launch& launch) {
    if (!hooks_.progress || (firstScreen_ && firstPlayable_)) return;
    const AppHooks::Progress progress = hooks_.progress(launch.context);
    const double now = SecondsSinceProcessStart();
    // Playing implies the first screen has been passed, even if no frame showed it.
    if (!firstScreen_ && (progress.screenShown || progress.playable)) firstScreen_ = now;
    if (!firstPlayable_ && progress.playable) firstPlayable_ = now;
}

bool AppRun::ProfileRunning() const {
    if (!profile_ || profile_->Full()) return false;
    if (hooks_.progress && !firstPlayable_) return false;
    return !player_ || player_->Finished();
}

void AppRun::PaceHeadlessFrame(double frameEnd) {
    const double wait = frameEnd - SecondsSinceProcessStart();
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// Prints the profile; false when it measured fewer frames than asked for.
bool AppRun::ReportProfile() {
    if (!profile_) return true;
    ProfileContext context;
    context.headless = window_ == nullptr;
    context.paced = window_ != nullptr || options_.paced;
    context.heapCounted = static_cast<bool>(hooks_.heapAllocations);
    context.requestedFrames = *options_.profile;
    context.firstFrame = profileFirstFrame_;
    context.firstScreenSeconds = firstScreen_;
    context.firstPlayableSeconds = firstPlayable_;
    context.peakResidentBytes = PeakResidentBytes();
    std::fputs(FormatProfile(profile_->Summarize(context)).c_str(), stdout);
    std::fflush(stdout);
    if (profile_->Full()) return true;
    log::Error("App", "Run", "the profile measured {} of {} frames: the run ended first{}", profile_->Count(),
               *options_.profile,
               hooks_.progress && !firstPlayable_ ? " (the game never became playable)" : "");
    return false;
}

void AppRun::ReportRunFailure(const std::string& reason) {
    log::Error("App", "Run", "the game cannot run: {}", reason);
    log::Flush();
    // A player sees why the window closes; a scripted run, or one drawn off any screen, is read
    // from its log.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool onScreen =
        driver != nullptr && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
    if (window_ && !player_ && onScreen) {
        // Message boxes do not wrap their text: it is broken between words here.
        std::string text;
        std::size_t column = 0;
        std::istringstream words(reason + " (" + (dataDir_ / "pilfero.log").string() + " tells more)");
        for (std::string word; words >> word;) {
            if (column > 0 && column + 1 + word.size() > 56) {
                text += '\n';
                column = 0;
            } else if (column > 0) {
                text += ' ';
                ++column;
            }
            text += word;
            column += word.size();
        }
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pilfero cannot run", text.c_str(), nullptr);
    }
}

// Has to run while the launch still exists: the world is told of the quit first, then the app's
// shutdown hook gets the context.
void AppRun::EndLaunch(Launch& launch) {
    launch.world.NotifyAppQuit();
    if (hooks_.shutdown) hooks_.shutdown(launch.context);
}

int AppRun::Run() {
    const StopSignals signals;
    std::string scriptProblems;
    const bool scriptRead = LoadScript(scriptProblems);
    ResolveDataDirectory();
    log::Options logOptions;
    logOptions.level = options_.logLevel;
    logOptions.filePath = dataDir_ / "pilfero.log";
    log::Configure(logOptions);
    if (!scriptRead) {
        std::istringstream lines(scriptProblems);
        for (std::string line; std::getline(lines, line);) log::Error("App", "Run", "{}", line);
        return 2;
    }
    const bool freshInstall = !std::filesystem::exists(prefs::PrefsFilePath(dataDir_));
    if (script_) {
        const std::string source = (options_.script ? *options_.script : *options_.replay).string();
        if (script_->freshData && !freshInstall)
            log::Warning("App", "Run",
                         "{} starts as a new install, but {} holds saved data; the run may differ", source,
                         dataDir_.string());
        player_ = std::make_unique<ScriptPlayer>(std::move(*script_), source, ScriptPlayer::Hooks{});
        script_.reset();
        log::Info("App", "Run", "{} steps from {}{}", player_->GetScript().steps.size(), source,
                  ownDataDir_ ? ", on a fresh data folder" : "");
        if (!CheckTestSteps()) return 2;
    }
    std::uint32_t seed = ChooseSeed();
    log::Info(
        "App", "Run", "data {}, assets {}, seed {}{}, {}", dataDir_.string(), options_.assetsDir.string(),
        seed,
        options_.seed || (player_ && player_->GetScript().seed) ? "" : " (drawn; repeat it with --seed)",
        options_.headless ? "headless" : "window");
    if (player_ && player_->GetScript().screenWidth && options_.headless)
        headlessScreen_ = {*player_->GetScript().screenWidth, *player_->GetScript().screenHeight};
    if (hooks_.prepare) hooks_.prepare(options_, dataDir_);
    if (!OpenWindow()) return 1;
    if (options_.profile) profile_ = std::make_unique<FrameProfile>(*options_.profile);
    if (options_.record) {
        const glm::ivec2 screen = window_ ? window_->DrawableSize() : headlessScreen_;
        recorder_ = std::make_unique<InputRecorder>(*options_.record, seed, screen, freshInstall);
    }

    for (int relaunches = 0;; ++relaunches) {
        std::unique_ptr<Launch> launch = StartLaunch(seed);
        if (!launch) return 1;
        const Outcome outcome = RunFrames(*launch);
        if (outcome == Outcome::Relaunch) {
            EndLaunch(*launch);
            launch.reset();
            // Each launch draws from its own seed, derived from the run's, so a relaunch repeats too.
            seed = seed * 2654435761u + 0x9E3779B9u;
            log::Info("App", "Run", "relaunch {} after {} frames, seed {}", relaunches + 1, frames_, seed);
            continue;
        }
        const std::uint64_t hash = HashAppState(launch->context, hooks_);
        log::Info("App", "Run", "state hash {} after {} frames", FormatStateHash(hash), frames_);
        if (!ReportProfile()) exitCode_ = 1;
        // Not taken yet when the loop ended before a frame was drawn, or headless (the hook says why not).
        if (options_.screenshot && !screenshotTaken_) TakeScreenshot(*launch, *options_.screenshot);
        EndLaunch(*launch);
        if (recorder_ && !recorder_->Finish(frames_, hash)) exitCode_ = 1;
        if (outcome == Outcome::Failed) exitCode_ = 1;
        if (const int signal = StopSignals::Caught(); signal != 0) {
            log::Info("App", "Run", "stopped by {}", StopSignals::Name(signal));
            exitCode_ = 128 + signal;
        }
        log::Info("App", "Run", "quit after {} frames", frames_);
        log::Flush();
        return exitCode_;
    }
}

}  // namespace engine
