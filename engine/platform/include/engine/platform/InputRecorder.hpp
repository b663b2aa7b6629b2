#pragma once
/// Records a run as a play script (docs/scripts.md): the seed and the screen it started with, every
/// frame's time, every input event the game received (in the frame it arrived), the steps of a
/// script that changed the run, and at the end the state hash it reached. Replaying the file with
/// --replay steps the same frames with the same input and must reach the same hash.

#include "engine/script/Script.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct InputEvent;

class InputRecorder {
  public:
    /// `freshInstall`: the run started with no saved data, so its replays start as a new install.
    InputRecorder(std::filesystem::path file, std::uint32_t seed, glm::ivec2 screen,
                  bool freshInstall = false);

    /// Before frame `index` is stepped: its time, the screen it is drawn to and the input queued for it.
    void NoteFrame(std::uint64_t index, float frameTime, glm::ivec2 screen,
                   const std::vector<InputEvent>& input);
    /// A script step that is not input, as it ran.
    void NoteStep(const script::Step& step);
    /// The run ended after `frames` frames with `hash`; writes the file. False (logged) when it cannot.
    bool Finish(std::uint64_t frames, std::uint64_t hash);

    const std::filesystem::path& File() const { return file_; }
    const script::Script& Recorded() const { return script_; }

  private:
    void Add(std::uint64_t frame, script::Action action);

    std::filesystem::path file_;
    script::Script script_;
    glm::ivec2 screen_;
    bool frameTimeKnown_ = false;
    float frameTime_ = 0.0f;
};

}  // namespace engine
