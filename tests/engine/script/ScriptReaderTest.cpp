// The play-script reader: what each step line becomes, and how bad lines are reported.
#include "engine/script/ScriptReader.hpp"
#include "engine/script/ScriptWriter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine::script {
namespace {

// Copies: the parse they come from is a temporary.
Step OnlyStep(const ScriptParse& parsed) {
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns a Step. A failed parse therefore goes on to the last line, where an
    // empty Step stands in so that front() is not called on an empty vector.
    EXPECT_TRUE(parsed.Ok()) << FormatErrors("t", parsed.errors);
    EXPECT_EQ(parsed.script.steps.size(), 1u);
    return parsed.script.steps.empty() ? Step{} : parsed.script.steps.front();
}

// Takes the action out of a step as the kind the test expects. get_if gives null when the variant
// holds another kind; the test is then marked failed and a default T is returned, so the caller's
// field checks still run without reading through null.
template <class T>
T As(const Step& step) {
    const T* found = std::get_if<T>(&step.action);
    EXPECT_NE(found, nullptr) << "line " << step.line << " is another kind of step";
    return found != nullptr ? *found : T{};
}

TEST(ScriptReaderTest, TimesSayWhenAStepRuns) {
    struct Case {
        const char* line;
        When::Kind kind;
        double seconds;
        std::uint64_t frames;
    };
    // A step without a time gets Kind::Next. The unit picks between the other kinds: "after 0.25"
    // counts seconds, "after 3 frames" counts frames, and "1 frame" is accepted as well. The last
    // row has extra blanks and a trailing comment, neither of which may change the result.
    const Case cases[] = {
        {"quit", When::Kind::Next, 0, 0},
        {"at 2.5 quit", When::Kind::AtTime, 2.5, 0},
        {"at frame 120 quit", When::Kind::AtFrame, 0, 120},
        {"after 0.25 quit", When::Kind::AfterTime, 0.25, 0},
        {"after 3 frames quit", When::Kind::AfterFrames, 0, 3},
        {"after 1 frame quit", When::Kind::AfterFrames, 0, 1},
        {"  at   0   quit   # the end", When::Kind::AtTime, 0, 0},
    };
    // Both amounts are compared in each row, so a frame count must leave seconds at 0 and a time
    // must leave frames at 0.
    for (const Case& c : cases) {
        const Step step = OnlyStep(ParseScript(c.line));
        EXPECT_EQ(step.when.kind, c.kind) << c.line;
        EXPECT_DOUBLE_EQ(step.when.seconds, c.seconds) << c.line;
        EXPECT_EQ(step.when.frames, c.frames) << c.line;
        EXPECT_TRUE(std::holds_alternative<QuitStep>(step.action)) << c.line;
    }
}

TEST(ScriptReaderTest, PointerAndDragTakePixelsOrPercentages) {
    const auto down = As<PointerStep>(OnlyStep(ParseScript("pointer down 540 960")));
    EXPECT_EQ(down.action, PointerStep::Action::Down);
    EXPECT_DOUBLE_EQ(down.at.x.value, 540);
    EXPECT_FALSE(down.at.x.percent);

    // A percentage is stored as written, with a flag beside it: 12.5% gives the value 12.5 and not
    // 0.125. Whoever uses the point must check percent before treating the value as pixels.
    const auto move = As<PointerStep>(OnlyStep(ParseScript("pointer move 50% 12.5%")));
    EXPECT_EQ(move.action, PointerStep::Action::Move);
    EXPECT_TRUE(move.at.x.percent);
    EXPECT_DOUBLE_EQ(move.at.y.value, 12.5);

    // Here "over" sets the duration and the closing word "hold" sets a flag; the last check of
    // this test shows the flag is false when the word is left out.
    const auto drag = As<DragStep>(OnlyStep(ParseScript("drag 50% 80% to 50% 40% over 0.5 hold")));
    EXPECT_DOUBLE_EQ(drag.from.y.value, 80);
    EXPECT_DOUBLE_EQ(drag.to.y.value, 40);
    EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
    EXPECT_TRUE(drag.hold);
    EXPECT_FALSE(As<DragStep>(OnlyStep(ParseScript("drag 0 0 to 10 10"))).hold);
}

TEST(ScriptReaderTest, KeysAndGamepadControlsUseSdlNames) {
    const auto space = As<KeyStep>(OnlyStep(ParseScript("key down Space")));
    EXPECT_EQ(space.action, PressAction::Down);
    EXPECT_EQ(space.keycode, SDLK_SPACE);
    EXPECT_EQ(As<KeyStep>(OnlyStep(ParseScript("key press a"))).keycode, SDLK_a);
    // A key name that contains a blank has to be quoted, or it would be split into two words.
    EXPECT_EQ(As<KeyStep>(OnlyStep(ParseScript("key up \"Left Shift\""))).keycode, SDLK_LSHIFT);
    EXPECT_EQ(As<KeyStep>(OnlyStep(ParseScript("key up escape"))).keycode, SDLK_ESCAPE) << "any case";

    // Button and axis names are SDL's own short names, so the D-pad's up button is "dpup" and the
    // left trigger is "lefttrigger".
    const auto button = As<GamepadButtonStep>(OnlyStep(ParseScript("gamepad button press dpup")));
    EXPECT_EQ(button.button, SDL_CONTROLLER_BUTTON_DPAD_UP);
    const auto stick = As<GamepadStickStep>(OnlyStep(ParseScript("gamepad stick right -1 0.5")));
    EXPECT_TRUE(stick.right);
    EXPECT_FLOAT_EQ(stick.x, -1.0f);
    EXPECT_FLOAT_EQ(stick.y, 0.5f);
    const auto axis = As<GamepadAxisStep>(OnlyStep(ParseScript("gamepad axis lefttrigger 1")));
    EXPECT_EQ(axis.axis, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
}

TEST(ScriptReaderTest, TapsWaitsAndTheOtherSteps) {
    const auto tap = As<TapStep>(OnlyStep(ParseScript("tap \"Try again\" timeout 3")));
    EXPECT_EQ(tap.target, "Try again");
    EXPECT_DOUBLE_EQ(tap.timeout, 3);
    // Without a timeout word the step still gets a limit, 10 seconds, so a tap on an element that
    // does not show up has an end.
    EXPECT_DOUBLE_EQ(As<TapStep>(OnlyStep(ParseScript("tap LevelFailedScreen/Restart"))).timeout, 10)
        << "the default time-out";

    // Inside quotes, \" stands for a plain quote and blanks are kept, including the one after the
    // arrow. The raw string literal keeps C++ from consuming the backslashes first.
    const auto wait = As<WaitLogStep>(OnlyStep(ParseScript(R"(wait log "say \"hi\" -> " timeout 2.5)")));
    EXPECT_EQ(wait.text, "say \"hi\" -> ");
    EXPECT_DOUBLE_EQ(wait.timeout, 2.5);

    EXPECT_FLOAT_EQ(As<FrameTimeStep>(OnlyStep(ParseScript("frame-time 0.02"))).seconds, 0.02f);
    EXPECT_EQ(As<ResizeStep>(OnlyStep(ParseScript("resize 600 800"))).height, 800);
    EXPECT_EQ(As<ScreenshotStep>(OnlyStep(ParseScript("screenshot \"shots/a b.png\""))).file,
              "shots/a b.png");
    // The hash has 16 hex digits with leading zeros, so it needs the full 64 bits and must not be
    // cut to 32.
    EXPECT_EQ(As<ExpectHashStep>(OnlyStep(ParseScript("expect hash 0x00ff00000000abcd"))).hash,
              0x00ff00000000abcdull);
    const auto pause = As<AppStateStep>(OnlyStep(ParseScript("app pause on")));
    EXPECT_EQ(pause.kind, AppStateStep::Kind::Pause);
    EXPECT_TRUE(pause.value);
    // The words after "test" are kept as text in their order. Numbers such as -3 are not converted
    // by the reader.
    EXPECT_EQ(As<TestStep>(OnlyStep(ParseScript("test place PlayerCharacter Exit 0 0 -3"))).words,
              (std::vector<std::string>{"place", "PlayerCharacter", "Exit", "0", "0", "-3"}));
    EXPECT_TRUE(std::holds_alternative<RelaunchStep>(OnlyStep(ParseScript("relaunch")).action));
}

TEST(ScriptReaderTest, SeedAndScreenAreSettingsOfTheRunBeforeTheSteps) {
    const ScriptParse parsed =
        ParseScript("# a run\r\nseed 42\r\nscreen 540 960\r\ndata fresh\r\nat 1 quit\r\n");
    ASSERT_TRUE(parsed.Ok()) << FormatErrors("t", parsed.errors);
    EXPECT_EQ(parsed.script.seed, 42u);
    EXPECT_TRUE(parsed.script.freshData);
    // Without the "data fresh" line the flag stays false, so a script has to ask for fresh data.
    EXPECT_FALSE(ParseScript("quit\n").script.freshData);
    EXPECT_EQ(parsed.script.screenWidth, 540);
    EXPECT_EQ(parsed.script.screenHeight, 960);
    ASSERT_EQ(parsed.script.steps.size(), 1u);
    EXPECT_EQ(parsed.script.steps[0].line, 5) << "line numbers count every line, comments and blanks too";
}

// One refused script: its whole text, the line of its first error counted from 1, and a fragment
// that must occur in that error's message. Rows give a fragment so that the rest of a message can
// change without touching the table.
struct BadScript {
    const char* text;
    int line;
    const char* message;
};

// gtest finds this overload through the argument's namespace and uses it to print the parameter,
// so a failing row shows its script text instead of the raw bytes of the struct. It must stay in
// the same namespace as BadScript.
void PrintTo(const BadScript& c, std::ostream* os) {
    *os << c.text;
}

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, IsRefusedWithTheLineNumber) {
    const ScriptParse parsed = ParseScript(GetParam().text);
    // This has to be an ASSERT: the lines below read errors[0], which does not exist if the script
    // was accepted.
    ASSERT_FALSE(parsed.Ok());
    EXPECT_EQ(parsed.errors[0].line, GetParam().line) << parsed.errors[0].message;
    EXPECT_NE(parsed.errors[0].message.find(GetParam().message), std::string::npos)
        << parsed.errors[0].message;
    // Formatted errors start with the file name and line, so the first table row must give
    // "flow.play:2: ".
    EXPECT_NE(
        FormatErrors("flow.play", parsed.errors).find("flow.play:" + std::to_string(GetParam().line) + ": "),
        std::string::npos);
}

// Several rows sit just past a limit. 4294967296 is 2^32, one more than a 32-bit seed can hold;
// the bad hash has 18 hex digits where 16 are allowed; and 0.00000003 lies between 0 and 1 but is
// neither 0 nor at least 0.0001. The "nan" rows matter because NaN compares false with everything,
// so a range check written the wrong way round would let it through.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    ::testing::Values(BadScript{"quit\njump 3", 2, "unknown step 'jump' (steps: pointer, drag,"},
                      BadScript{"\n\nat 1", 3, "a time with no step after it"},
                      BadScript{"at soon quit", 1, "at takes seconds >= 0, not 'soon'"},
                      BadScript{"after -1 quit", 1, "after takes seconds >= 0"},
                      BadScript{"at frame 1.5 quit", 1, "at frame takes a whole number"},
                      BadScript{"at nan quit", 1, "at takes seconds"},
                      BadScript{"pointer press 1 2", 1, "expected down, move or up, not 'press'"},
                      BadScript{"pointer down 12", 1, "y is missing"},
                      BadScript{"pointer down 10 120%", 1, "a percentage of the screen (0% to 100%)"},
                      BadScript{"pointer down 1 2 3", 1, "unexpected '3' at the end of the step"},
                      BadScript{"drag 1 2 3 4", 1, "a drag goes from x y to x y"},
                      BadScript{"drag 1 2 to 3 4 over", 1, "over is missing"},
                      BadScript{"key down Hyperspace", 1, "unknown key 'Hyperspace'"},
                      BadScript{"key hold a", 1, "expected down, up or press, not 'hold'"},
                      BadScript{"gamepad button down z9", 1, "unknown gamepad button 'z9'"},
                      BadScript{"gamepad stick up 0 0", 1, "expected left or right"},
                      BadScript{"gamepad stick left 2 0", 1, "x takes a value from -1 to 1"},
                      BadScript{"gamepad axis leftz 0", 1, "unknown gamepad axis 'leftz'"},
                      BadScript{"tap", 1, "the name or label of a UI element is missing"},
                      BadScript{"tap Continue timeout 0", 1, "timeout takes seconds > 0"},
                      BadScript{"wait 3", 1, "expected 'wait log TEXT'"},
                      BadScript{"wait log \"unclosed", 1, "a quoted word is not closed"},
                      BadScript{"wait log \"a\"b", 1, "a quoted word must be followed by a blank"},
                      BadScript{"frame-time 2", 1, "frame-time takes seconds from 0 to 1"},
                      BadScript{"frame-time 0.00000003", 1, "(0, or at least 0.0001)"},
                      BadScript{"frame-time nan", 1, "frame-time takes seconds"},
                      BadScript{"resize 0 10", 1, "the width takes pixels from 1 to"},
                      BadScript{"expect hash 0xabcdefabcdefabcdef", 1, "up to 16 hex digits"},
                      BadScript{"expect 12", 1, "expected 'expect hash HEX'"},
                      BadScript{"app focus maybe", 1, "expected on or off"},
                      BadScript{"test", 1, "what the test step does is missing"},
                      BadScript{"quit\nseed 3", 2, "seed must come before the first step"},
                      BadScript{"seed 1\nseed 2", 2, "the seed is given twice"},
                      BadScript{"seed 4294967296", 1, "seed takes a whole number from 0 to 4294967295"},
                      BadScript{"at 1 screen 10 10", 1, "a setting of the whole run and takes no time"},
                      BadScript{"screen 540", 1, "the height is missing"},
                      BadScript{"data old", 1, "expected 'data fresh', not data 'old'"},
                      BadScript{"data fresh\ndata fresh", 2, "data fresh is given twice"}));

TEST(ScriptReaderTest, EveryBadLineIsReportedNotOnlyTheFirst) {
    const ScriptParse parsed = ParseScript("quit\nfly\npointer down\nat 1 quit\nkey down nope\n");
    ASSERT_EQ(parsed.errors.size(), 3u);
    EXPECT_EQ(parsed.errors[0].line, 2);
    EXPECT_EQ(parsed.errors[1].line, 3);
    EXPECT_EQ(parsed.errors[2].line, 5);
}

TEST(ScriptReaderTest, AnEmptyScriptHasNoSteps) {
    // These cover no text at all, a bare line end, a comment followed by blank lines, and a UTF-8
    // byte order mark with nothing after it. None of them is an error.
    for (const char* text : {"", "\n", "# nothing\n\n   \t\n", "\xEF\xBB\xBF"}) {
        const ScriptParse parsed = ParseScript(text);
        EXPECT_TRUE(parsed.Ok()) << FormatErrors("t", parsed.errors);
        EXPECT_TRUE(parsed.script.steps.empty());
    }
}

TEST(ScriptWriterTest, AWordEndingInACarriageReturnKeepsItWhenWrittenLast) {
    // A blank after the carriage return keeps it inside the last word; written at the end of a line
    // it would be read as a CRLF ending and lost.
    const ScriptParse first = ParseScript("test place Burglar Exit\r \n");
    ASSERT_TRUE(first.Ok()) << FormatErrors("t", first.errors);
    const std::string written = FormatScript(first.script);
    const ScriptParse second = ParseScript(written);
    ASSERT_TRUE(second.Ok()) << FormatErrors("written", second.errors);
    // The next line indexes steps[0], so the count is asserted first.
    ASSERT_EQ(second.script.steps.size(), 1u);
    EXPECT_EQ(std::get<TestStep>(second.script.steps[0].action).words.back(), "Exit\r");
}

TEST(ScriptWriterTest, WrittenStepsReadBackAsTheSameSteps) {
    // The first three lines are settings and add no step, so the step made from lines[i] is
    // steps[i - 3]. The indices used at the end of the test depend on this: a line added or moved
    // here shifts them.
    const char* lines[] = {
        "seed 7",
        "data fresh",
        "screen 540 960",
        "at frame 0 frame-time 0.016666668",
        "at frame 3 pointer down 270.5 480",
        "after 0.1 pointer move 33.3% 66.6%",
        "after 2 frames pointer up 0 1919",
        "drag 50% 80% to 50% 40% over 0.5 hold",
        "key down \"Left Shift\"",
        "key press 1",
        "key up 1073741999",
        "gamepad button up leftshoulder",
        "gamepad stick left -0.3 1",
        "gamepad axis righttrigger 0.33333334",
        "tap \"Try again\" timeout 4",
        "wait log \"LevelsController -> HideCurrentLevelItem -> \" timeout 10",
        "resize 1080 1920",
        "screenshot shot.png",
        "expect hash 0x0123456789abcdef",
        "app focus off",
        "test place PlayerCharacter \"Stage 1/Exit\"",
        "relaunch",
        "at 12.5 quit",
    };
    // The lines are joined into one script because settings are accepted only ahead of the first
    // step.
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    const ScriptParse first = ParseScript(text);
    ASSERT_TRUE(first.Ok()) << FormatErrors("t", first.errors);
    const std::string written = FormatScript(first.script);
    const ScriptParse second = ParseScript(written);
    ASSERT_TRUE(second.Ok()) << FormatErrors("written", second.errors) << "\n" << written;
    // The second writing is compared with the first, not with the input, since the writer may
    // spell a value differently from the lines above. What must hold is that writing, reading and
    // writing again changes nothing.
    EXPECT_EQ(FormatScript(second.script), written) << "writing is stable";
    ASSERT_EQ(second.script.steps.size(), first.script.steps.size());
    const auto& axis = std::get<GamepadAxisStep>(second.script.steps[10].action);
    // Exact comparison is intended: 0.33333334 reads as the float nearest to one third, and the
    // writer must give enough digits to get that same float back.
    EXPECT_EQ(axis.value, 1.0f / 3.0f) << "floats come back bit for bit";
    const auto& pointer = std::get<PointerStep>(second.script.steps[1].action);
    EXPECT_EQ(pointer.at.x.value, 270.5);
    // "key press 1" means the key named 1 and not the keycode with the number 1.
    EXPECT_EQ(std::get<KeyStep>(second.script.steps[6].action).keycode, SDLK_1);
    // This long number is taken as the keycode itself, so a key given by number survives the round
    // trip too.
    EXPECT_EQ(std::get<KeyStep>(second.script.steps[7].action).keycode, 1073741999);
}

}  // namespace
}  // namespace engine::script
