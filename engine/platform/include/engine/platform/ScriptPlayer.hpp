#pragma once
/// Plays a script's steps against a running world, one frame at a time: before each frame it runs
/// the steps that are due. Input steps become SDL events handed to the same SdlInput the window
/// uses, so they reach the game exactly as a player's would; taps find their UI element and press
/// it through the UI's own hit testing. A step that fails (a wait that times out, a tap that finds
/// nothing, a test step the game refuses) stops the script with "FILE:LINE: why".

#include "engine/platform/SdlInput.hpp"
#include "engine/script/Script.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputQueue;
class World;

class ScriptPlayer {
  public:
    struct Hooks {
        /// Runs a test step (its words, verb first); returns why it failed, empty when it ran.
        std::function<std::string(const std::vector<std::string>& words)> runTest;
        /// The state hash now (expect hash).
        std::function<std::uint64_t()> stateHash;
        /// Told of every step that is not input, as it runs (a recording keeps them).
        std::function<void(const script::Step& step)> stepRan;
    };

    /// What one frame offers the script.
    struct Frame {
        World& world;
        InputQueue& input;
        SdlInput& sdl;
        SdlScreenScale scale;  ///< the window's, or 1:1 on the headless screen
        std::uint64_t index;   ///< frames of the run stepped so far (across relaunches)
        double time;           ///< [s] the run's clock: the frame times stepped so far
    };

    ScriptPlayer(script::Script script, std::string source, Hooks hooks);

    /// Hooks reach the world of the moment: the app sets them again for each launch.
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    const script::Script& GetScript() const { return script_; }
    const std::string& Source() const { return source_; }

    /// Runs the steps due before this frame.
    void BeforeFrame(Frame& frame);

    /// Every step has run.
    bool Finished() const { return next_ >= script_.steps.size() && !failed_; }
    bool Failed() const { return failed_; }
    /// "FILE:LINE: why" once Failed().
    const std::string& Failure() const { return failure_; }
    /// While steps are left, the script owns the input: a window drops what a player does.
    bool DrivesInput() const { return next_ < script_.steps.size() && !failed_; }

    /// The frame time a frame-time step set, if any.
    std::optional<float> FrameTime() const { return frameTime_; }
    /// A screenshot to write once this frame is drawn, taken once.
    std::optional<std::string> TakeScreenshot();
    /// A screen size a resize step asked for, taken once.
    std::optional<glm::ivec2> TakeResize();
    /// A relaunch step ran: the app should end this world and start again, taken once.
    bool TakeRelaunch();

  private:
    enum class Status { Done, Waiting, Failed };

    bool IsDue(const script::Step& step, const Frame& frame) const;
    Status Run(const script::Step& step, Frame& frame);
    void Fail(const script::Step& step, const std::string& why);
    void Finish(const Frame& frame, bool consumedLog);

    script::Script script_;
    std::string source_;
    Hooks hooks_;
    std::size_t next_ = 0;
    bool started_ = false;  // the next step has begun (it spans frames)
    double startTime_ = 0.0;
    std::uint64_t doneFrame_ = 0;  // when the step before the next one finished
    double doneTime_ = 0.0;
    std::uint64_t logCursor_ = 0;  // waits match lines after this sequence
    std::uint64_t matchedLog_ = 0;
    int phase_ = 0;  // of a step spanning frames
    glm::vec2 lastPointer_{0.0f};
    std::optional<float> frameTime_;
    std::optional<std::string> screenshot_;
    std::optional<glm::ivec2> resize_;
    bool relaunch_ = false;
    bool failed_ = false;
    std::string failure_;
};

}  // namespace engine
