// A recording is a script: written as the run goes, read back into the steps that replay it.
#include "engine/platform/InputEvents.hpp"
#include "engine/platform/InputRecorder.hpp"
#include "engine/script/ScriptReader.hpp"
#include "engine/script/ScriptWriter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::test {
namespace {

TEST(InputRecorderTest, WritesFrameTimesWhenTheyChangeTheInputOfEachFrameAndTheHashItEndedWith) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("pilfero-recording-" + std::to_string(::getpid()) + ".play");
    // The seed and the screen size are read back as fields of the script, not as steps, so they
    // are missing from the expected list below.
    InputRecorder recorder(file, 42, {540, 960});
    InputEvent down;
    down.type = InputEventType::PointerDown;
    down.position = {270.25f, 480.0f};
    InputEvent key;
    key.type = InputEventType::KeyUp;
    key.key = SDLK_ESCAPE;
    InputEvent axis;
    axis.type = InputEventType::GamepadAxis;
    axis.key = SDL_CONTROLLER_AXIS_RIGHTX;
    // A third has no exact float value, so it must be written with enough digits to read back as
    // the same float: 0.33333334.
    axis.value = 1.0f / 3.0f;
    recorder.NoteFrame(0, 0.0166f, {540, 960}, {});
    // The frame time equals the one before, so frame 1 gets no frame-time line, only its two
    // events in order.
    recorder.NoteFrame(1, 0.0166f, {540, 960}, {down, key});
    // Noted between frames 1 and 2, so it comes ahead of the lines that frame 2 writes.
    recorder.NoteStep({7, {script::When::Kind::AtFrame, 0.0, 2}, script::TestStep{{"take", "all"}}});
    // Time and size both differ from frame 1, so each gets a line, placed before the frame's own
    // input.
    recorder.NoteFrame(2, 0.0171f, {600, 960}, {axis});
    ASSERT_TRUE(recorder.Finish(3, 0x1234abcd5678ef00ull));

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const auto parsed = script::ParseScript(text.str());
    ASSERT_TRUE(parsed.Ok()) << script::FormatErrors("recording", parsed.errors) << "\n" << text.str();
    EXPECT_EQ(parsed.script.seed, 42u);
    EXPECT_EQ(parsed.script.screenWidth, 540);
    std::vector<std::string> lines;
    // Each parsed step is formatted again, so the comparison covers reading as well as writing.
    for (const script::Step& step : parsed.script.steps) lines.push_back(script::FormatStep(step));
    const std::vector<std::string> expected{
        "at frame 0 frame-time 0.0166",
        "at frame 1 pointer down 270.25 480",
        "at frame 1 key up Escape",
        "at frame 2 test take all",
        "at frame 2 frame-time 0.0171",
        "at frame 2 resize 600 960",
        "at frame 2 gamepad axis rightx 0.33333334",
        "at frame 3 expect hash 0x1234abcd5678ef00",
        "at frame 3 quit",
    };
    EXPECT_EQ(lines, expected);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::test
