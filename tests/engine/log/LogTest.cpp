/*
 * Tests the log as its callers use it, from the written call to the places where the line ends up.
 * Write and the helpers named after levels build one line, which goes to the ring and standard
 * error if the configured level allows it. A live capture gets every level and keeps standard
 * error quiet, but does not loosen the ring's filter. The ring is shared between steps, so tests
 * either compare its last entry, read from a remembered sequence or count from the fixture's fresh
 * start. The level words are tested without the fixture, as they need no log state.
 */
#include "LogTestSupport.hpp"
#include "engine/log/Log.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::log {
namespace {

using LogTest = LogFixture;

struct LineCase {
    std::string_view className;
    std::string_view method;
    std::string_view details;
    std::string_view expected;
};

TEST_F(LogTest, LineIsClassMethodAndDetailsJoinedByArrows) {
    // Empty details still leave the second arrow and its trailing space, so a line has the same
    // three-part shape in each case.
    const LineCase cases[] = {
        {"Door", "Open", "locked, needs key 3", "Door -> Open -> locked, needs key 3"},
        {"Door", "Open", "", "Door -> Open -> "},
        {"LevelsController", "HideCurrentLevelItem", "", "LevelsController -> HideCurrentLevelItem -> "},
    };
    for (const LineCase& c : cases) {
        // A new capture per case means that exactly one line is expected. The ring still holds the
        // lines of earlier cases, so only its last entry is compared.
        ScopedLogCapture capture;
        Write(Level::Info, c.className, c.method, c.details);
        ASSERT_EQ(capture.Lines(), std::vector<std::string>{std::string(c.expected)}) << c.expected;
        const std::vector<LogEntry> ring = RingEntries();
        ASSERT_FALSE(ring.empty());
        EXPECT_EQ(ring.back().line, c.expected);
        EXPECT_EQ(ring.back().level, Level::Info);
    }
}

TEST_F(LogTest, FormattingHelpersWriteAtTheirLevel) {
    Configure(MakeOptions(Level::Debug));
    ScopedLogCapture capture;
    Debug("Path", "Plan", "{} nodes", 12);
    Info("Path", "Plan", "done");
    // 2.25 is stored exactly and lies halfway between 2.2 and 2.3. Formatting rounds such a tie to
    // the even digit, hence 2.2 in the expected line.
    Warning("Path", "Plan", "{:.1f} m off the mesh", 2.25);
    Error("Path", "Plan", "no route to '{}'", "vault");

    const std::vector<CapturedEntry> entries = capture.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].level, Level::Debug);
    EXPECT_EQ(entries[0].line, "Path -> Plan -> 12 nodes");
    EXPECT_EQ(entries[1].level, Level::Info);
    EXPECT_EQ(entries[2].level, Level::Warning);
    EXPECT_EQ(entries[2].line, "Path -> Plan -> 2.2 m off the mesh");
    EXPECT_EQ(entries[3].level, Level::Error);
    EXPECT_EQ(entries[3].line, "Path -> Plan -> no route to 'vault'");
}

// The second field lists the levels that should arrive, in the order in which they are written.
struct FilterCase {
    Level configured;
    std::vector<Level> reachesRing;
};

TEST_F(LogTest, ConfiguredLevelFiltersRingAndEnabled) {
    const FilterCase cases[] = {
        {Level::Debug, {Level::Debug, Level::Info, Level::Warning, Level::Error}},
        {Level::Info, {Level::Info, Level::Warning, Level::Error}},
        {Level::Warning, {Level::Warning, Level::Error}},
        {Level::Error, {Level::Error}},
        {Level::Off, {}},
    };
    for (const FilterCase& c : cases) {
        Configure(MakeOptions(c.configured));
        // Configure does not empty the ring between cases, so the position is noted first and
        // CopySince later returns only what this case wrote.
        const std::uint64_t before = Ring().LatestSequence();
        for (Level level : {Level::Debug, Level::Info, Level::Warning, Level::Error}) {
            Write(level, "Filter", "Check", "");
            // Relies on the levels being ordered from Debug up to Off. With Warning configured,
            // Info compares lower and is disabled, while Error compares higher and is enabled.
            EXPECT_EQ(Enabled(level), level >= c.configured)
                << LevelName(c.configured) << " / " << LevelName(level);
        }
        std::vector<LogEntry> written;
        Ring().CopySince(before, written);
        std::vector<Level> levels;
        levels.reserve(written.size());
        for (const LogEntry& entry : written) levels.push_back(entry.level);
        EXPECT_EQ(levels, c.reachesRing) << "configured " << LevelName(c.configured);
        // Off is a threshold, not a level to write at. The comparison used above would give true
        // for Off when Off is configured, so it needs its own check.
        EXPECT_FALSE(Enabled(Level::Off));
    }
}

TEST_F(LogTest, CaptureRecordsEveryLevelWhateverIsConfigured) {
    Configure(MakeOptions(Level::Error));
    ScopedLogCapture capture;
    // Debug lies below the configured Error and is enabled only because a capture is alive.
    // Otherwise the helper could skip the entry before the capture saw it.
    EXPECT_TRUE(Enabled(Level::Debug));
    Debug("Guard", "Think", "saw {}", "shadow");
    Error("Guard", "Think", "lost target");

    EXPECT_TRUE(capture.Contains(Level::Debug, "saw shadow"));
    EXPECT_TRUE(capture.Contains(Level::Error, "lost target"));
    EXPECT_FALSE(capture.Contains(Level::Warning, "lost target")) << "the level must match exactly";
    EXPECT_EQ(capture.Count(Level::Debug), 1u);
    // Two entries were written and only the error passed the filter. The count is absolute, so it
    // depends on the ring being empty when the test starts.
    EXPECT_EQ(RingEntries().size(), 1u) << "the ring still honours the configured level";
}

TEST_F(LogTest, CaptureMutesStandardErrorOnlyWhileItLives) {
    ::testing::internal::CaptureStderr();
    {
        ScopedLogCapture capture;
        Error("Muted", "Write", "expected failure");
        EXPECT_TRUE(capture.Contains(Level::Error, "expected failure"));
    }
    // The capture ended with the block above, so this line must be printed again. Its presence
    // also proves that the redirected stream works, which gives the absence check below its
    // meaning.
    Error("Loud", "Write", "after the capture");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("expected failure"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Loud -> Write -> after the capture"), std::string::npos) << printed;
    EXPECT_NE(printed.find("error"), std::string::npos) << "the level is printed: " << printed;
}

TEST_F(LogTest, NestedCapturesAllRecordAndStayMutedUntilTheLastEnds) {
    ::testing::internal::CaptureStderr();
    {
        ScopedLogCapture outer;
        Warning("Nest", "Outer", "one");
        {
            ScopedLogCapture inner;
            Warning("Nest", "Inner", "two");
            // The inner capture holds only what was written during its own life, while the outer
            // one also records the entry made inside the inner block.
            EXPECT_EQ(inner.Lines(), std::vector<std::string>{"Nest -> Inner -> two"});
        }
        // Written after the inner capture has ended but while the outer one lives. If ending any
        // capture simply switched printing back on, this line would reach standard error and fail
        // the last check.
        Warning("Nest", "Outer", "three");
        EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"Nest -> Outer -> one", "Nest -> Inner -> two",
                                                           "Nest -> Outer -> three"}));
        outer.Clear();
        EXPECT_TRUE(outer.Lines().empty());
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("Nest"), std::string::npos) << printed;
}

TEST_F(LogTest, RingCapacityComesFromOptions) {
    Configure(MakeOptions(Level::Info, {}, 3));
    for (int i = 0; i < 5; ++i) Info("Ring", "Fill", "{}", i);
    EXPECT_EQ(Ring().Capacity(), 3u);
    EXPECT_EQ(Ring().Size(), 3u);
    const std::vector<LogEntry> kept = RingEntries();
    ASSERT_EQ(kept.size(), 3u);
    // The numbers 0 to 4 go into three slots, so 0 and 1 are dropped and 2 is the oldest left.
    EXPECT_EQ(kept.front().line, "Ring -> Fill -> 2");
}

TEST(LogLevelTextTest, ParsesOnlyTheExactLevelWords) {
    const std::pair<std::string_view, Level> accepted[] = {
        {"debug", Level::Debug}, {"info", Level::Info}, {"warning", Level::Warning},
        {"error", Level::Error}, {"off", Level::Off},
    };
    for (const auto& [text, level] : accepted) {
        const LevelParse parsed = ParseLevel(text);
        EXPECT_EQ(parsed.level, level) << text;
        EXPECT_TRUE(parsed.error.empty()) << text;
        // Checks the way back as well: the name of each parsed level is the word it came from, so
        // a level can be written out and read in again.
        EXPECT_EQ(LevelName(level), text);
    }
    // The parser does not ignore case, trim spaces, or accept short forms or numbers. The empty
    // text is refused too and does not fall back to a default level.
    for (std::string_view text : {"", "Info", "warn", "verbose", "info ", "3"}) {
        const LevelParse parsed = ParseLevel(text);
        EXPECT_FALSE(parsed.level.has_value()) << "'" << text << "'";
        // Built with appends: GCC 12 at -O3 takes "'" + std::string(...) for an overlapping copy.
        std::string quoted(1, '\'');
        quoted.append(text).push_back('\'');
        // The message must quote the refused text exactly, so that a stray space stays visible;
        // for empty text it contains just two quote marks.
        EXPECT_NE(parsed.error.find(quoted), std::string::npos) << parsed.error;
    }
}

}  // namespace
}  // namespace engine::log
