/*
 * Hands argument lists to ParseAppOptions and checks the one result it returns, which carries the
 * filled-in options, an error text and a few flags such as showHelp. An empty error text means the
 * arguments were accepted, so the tests for good input look at it before trusting the fields.
 * Refused input is listed in a table of argument lists, each paired with a piece of the message it
 * must produce. The accepted limits are tested apart from that table, so changing a limit usually
 * means changing both places.
 */
#include "engine/platform/AppOptions.hpp"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Gives each option a value that can be told apart from the others, so a value landing in the
// wrong field shows up.
TEST(AppOptionsTest, ReadsEveryOption) {
    // --headless and --paced stand alone, while the others here take the argument after them. The
    // two bare flags sit at the ends, so one that swallowed its neighbour, or a value read one
    // place off, would upset the list.
    const auto parsed = ParseAppOptions({"--headless",
                                         "--frames",
                                         "120",
                                         "--data-dir",
                                         "/tmp/d",
                                         "--assets",
                                         "a",
                                         "--seed",
                                         "7",
                                         "--log-level",
                                         "warning",
                                         "--screenshot",
                                         "s.png",
                                         "--frame-time",
                                         "0.02",
                                         "--size",
                                         "300x400",
                                         "--service",
                                         "ads.fill_rate=0.5",
                                         "--service",
                                         "analytics.engine_enabled=false",
                                         "--profile",
                                         "600",
                                         "--paced"});
    // Stops the test here on an error, since the field checks below mean something only once the
    // whole list has parsed.
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const AppOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120u);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o.assetsDir, std::filesystem::path("a"));
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.logLevel, log::Level::Warning);
    EXPECT_EQ(o.screenshot, std::filesystem::path("s.png"));
    EXPECT_FLOAT_EQ(o.frameTime, 0.02f);
    // The width comes first: 300x400 gives 300 across and 400 down.
    EXPECT_EQ(o.width, 300);
    EXPECT_EQ(o.height, 400);
    // --service may be repeated. Each KEY=VALUE text is kept whole and in the order given, not
    // split and not replaced by the later one.
    EXPECT_EQ(o.serviceSettings,
              (std::vector<std::string>{"ads.fill_rate=0.5", "analytics.engine_enabled=false"}));
    EXPECT_EQ(o.profile, 600u);
    EXPECT_TRUE(o.paced);
    // Stands beside the options rather than in them, and tells a folder that was asked for from
    // one that was left out.
    EXPECT_TRUE(parsed.assetsGiven);
    EXPECT_FALSE(ParseAppOptions({"--headless"}).assetsGiven) << "the assets are then looked for";
}

// The seed is optional so that "none given" stays distinct from a seed of 0, which is a valid
// choice.
TEST(AppOptionsTest, ScriptsRecordingsAndReplaysNameTheirFilesAndNoSeedMeansDrawOne) {
    const auto defaults = ParseAppOptions({});
    EXPECT_FALSE(defaults.options.seed.has_value()) << "the run draws its seed";
    const auto scripted = ParseAppOptions({"--script", "flow.play", "--record", "out.play"});
    ASSERT_TRUE(scripted.error.empty()) << scripted.error;
    EXPECT_EQ(scripted.options.script, std::filesystem::path("flow.play"));
    EXPECT_EQ(scripted.options.record, std::filesystem::path("out.play"));
    EXPECT_EQ(ParseAppOptions({"--replay", "r.play"}).options.replay, std::filesystem::path("r.play"));
    // An empty optional does not compare equal to 0, so this fails if 0 is taken for "no seed".
    // The next line tries the largest 32-bit value; one more, 4294967296, is refused in the table
    // below.
    EXPECT_EQ(ParseAppOptions({"--seed", "0"}).options.seed, 0u);
    EXPECT_EQ(ParseAppOptions({"--seed", "4294967295"}).options.seed, 4294967295u);
}

// The expected text is only a fragment of the message, so the rest can be reworded without
// touching the table.
struct BadArgs {
    std::vector<std::string> args;
    const char* expected;
};

class BadAppOptionsTest : public ::testing::TestWithParam<BadArgs> {};

TEST_P(BadAppOptionsTest, AreRefusedWithAReason) {
    const auto parsed = ParseAppOptions(GetParam().args);
    // Also fails when bad input is accepted: the error is then empty and no fragment can be found
    // in it.
    EXPECT_NE(parsed.error.find(GetParam().expected), std::string::npos) << parsed.error;
}

// Several rows look valid at first sight. "12x" starts with a number but must be one to its end,
// 3e-8 lies between 0 and 1 but under the shortest frame, and 10x10 is well formed yet refused as
// a size. A missing value and an empty one are separate cases with separate messages, as --record
// shows.
INSTANTIATE_TEST_SUITE_P(
    Args, BadAppOptionsTest,
    ::testing::Values(
        BadArgs{{"--frames"}, "--frames needs a value"}, BadArgs{{"--frames", "-3"}, "whole number"},
        BadArgs{{"--frames", "12x"}, "whole number"}, BadArgs{{"--log-level", "loud"}, "--log-level"},
        BadArgs{{"--frame-time", "5"}, "between 0 and 1"},
        BadArgs{{"--frame-time", "3e-8"}, "at least 0.0001"},
        BadArgs{{"--frame-time", "-0.01"}, "--frame-time takes"},
        BadArgs{{"--frame-time", "nan"}, "--frame-time"}, BadArgs{{"--frame-time", "inf"}, "--frame-time"},
        BadArgs{{"--size", "10x10"}, "--size"}, BadArgs{{"--seed", "4294967296"}, "from 0 to 4294967295"},
        BadArgs{{"--script"}, "--script needs a value"}, BadArgs{{"--record", ""}, "--record needs a file"},
        BadArgs{{"--script", "a", "--replay", "b"}, "cannot be given together"},
        BadArgs{{"--service", "ads.fill_rate"}, "KEY=VALUE"}, BadArgs{{"--service", "=1"}, "KEY=VALUE"},
        BadArgs{{"--data-dir", ""}, "--data-dir needs a folder"},
        BadArgs{{"--assets", ""}, "--assets needs a folder"},
        BadArgs{{"--profile", "0"}, "from 1 to 1000000"}, BadArgs{{"--profile", "1000001"}, "from 1 to"},
        BadArgs{{"--profile"}, "--profile needs a value"}, BadArgs{{"--fast"}, "unknown option '--fast'"}));

// The minimum of 0.0001 holds only for times above zero: 0 itself is accepted, and so is 1, the
// upper end.
TEST(AppOptionsTest, AStoppedClockAndTheShortestAndLongestFramesAreAccepted) {
    for (const char* seconds : {"0", "0.0001", "1"}) {
        const auto parsed = ParseAppOptions({"--frame-time", seconds});
        EXPECT_TRUE(parsed.error.empty()) << seconds << ": " << parsed.error;
    }
}

TEST(AppOptionsTest, HelpAndVersionAreRecognised) {
    EXPECT_TRUE(ParseAppOptions({"--help"}).showHelp);
    EXPECT_TRUE(ParseAppOptions({"--version"}).showVersion);
}

}  // namespace
}  // namespace engine::test
