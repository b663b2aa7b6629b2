/*
 * Checks a bounded ring of log entries from the point of view of a reader that polls it. Push
 * numbers entries from 1 and a full ring drops its oldest. CopySince appends what is newer than a
 * given sequence to the caller's vector and returns the position to pass in next time. Numbers
 * carry on through overflow and resizing, so a reader can keep its position across both.
 */
#include "engine/log/LogRing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::log {
namespace {

std::vector<std::uint64_t> Sequences(const std::vector<LogEntry>& entries) {
    std::vector<std::uint64_t> sequences;
    sequences.reserve(entries.size());
    for (const LogEntry& entry : entries) sequences.push_back(entry.sequence);
    return sequences;
}

void PushNumbered(LogRing& ring, int count) {
    for (int i = 1; i <= count; ++i) ring.Push(Level::Info, "line " + std::to_string(i));
}

TEST(LogRingTest, KeepsEntriesInOrderWithLevelAndLine) {
    LogRing ring(4);
    ring.Push(Level::Warning, "first");
    ring.Push(Level::Error, "second");

    std::vector<LogEntry> out;
    EXPECT_EQ(ring.CopySince(0, out), 2u);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].sequence, 1u);
    EXPECT_EQ(out[0].level, Level::Warning);
    EXPECT_EQ(out[0].line, "first");
    EXPECT_EQ(out[1].sequence, 2u);
    EXPECT_EQ(out[1].level, Level::Error);
    EXPECT_EQ(out[1].line, "second");
}

TEST(LogRingTest, OverflowDropsOldestAndSequenceCarriesOn) {
    LogRing ring(3);
    PushNumbered(ring, 5);

    EXPECT_EQ(ring.Size(), 3u);
    EXPECT_EQ(ring.LatestSequence(), 5u);
    std::vector<LogEntry> out;
    EXPECT_EQ(ring.CopySince(0, out), 5u);
    // Five entries in three slots push out 1 and 2. The numbers of the rest stay as they were.
    EXPECT_EQ(Sequences(out), (std::vector<std::uint64_t>{3, 4, 5}));
    EXPECT_EQ(out.front().line, "line 3");
    EXPECT_EQ(out.back().line, "line 5");
}

TEST(LogRingTest, CopySinceReturnsOnlyNewerEntriesAndAppends) {
    LogRing ring(8);
    PushNumbered(ring, 3);
    std::vector<LogEntry> out;
    const std::uint64_t seen = ring.CopySince(0, out);
    ring.Push(Level::Debug, "later");

    EXPECT_EQ(ring.CopySince(seen, out), 4u);
    // The vector was not cleared between the calls, so 1 to 3 come from the first copy and only 4
    // is new.
    EXPECT_EQ(Sequences(out), (std::vector<std::uint64_t>{1, 2, 3, 4}));
    EXPECT_EQ(out.back().line, "later");
}

TEST(LogRingTest, CopySinceWithNothingNewLeavesOutputAlone) {
    LogRing ring(4);
    std::vector<LogEntry> out;
    EXPECT_EQ(ring.CopySince(0, out), 0u) << "empty ring";
    PushNumbered(ring, 2);
    EXPECT_EQ(ring.CopySince(2, out), 2u);
    // Returning 2 here would move the reader back and make it read entries again.
    EXPECT_EQ(ring.CopySince(7, out), 7u) << "a reader ahead of the ring keeps its position";
    EXPECT_TRUE(out.empty());
}

TEST(LogRingTest, ReaderThatFellBehindSeesGapAfterOverflow) {
    LogRing ring(2);
    PushNumbered(ring, 1);
    std::vector<LogEntry> out;
    const std::uint64_t seen = ring.CopySince(0, out);
    out.clear();
    PushNumbered(ring, 4);  // sequences 2..5, only 4 and 5 are kept

    EXPECT_EQ(ring.CopySince(seen, out), 5u);
    // The reader stopped at 1, and 2 and 3 were dropped before it came back. The jump from 1 to 4
    // is its only sign of the loss.
    EXPECT_EQ(Sequences(out), (std::vector<std::uint64_t>{4, 5}));
}

TEST(LogRingTest, ShrinkingKeepsNewestAndGrowingKeepsAll) {
    LogRing ring(5);
    PushNumbered(ring, 5);
    ring.SetCapacity(2);
    std::vector<LogEntry> out;
    ring.CopySince(0, out);
    EXPECT_EQ(Sequences(out), (std::vector<std::uint64_t>{4, 5}));

    // Growing does not bring back 1 to 3. Entries 4 and 5 stay, and the next push becomes 6 and
    // fits without dropping anything.
    ring.SetCapacity(4);
    PushNumbered(ring, 1);
    out.clear();
    ring.CopySince(0, out);
    EXPECT_EQ(Sequences(out), (std::vector<std::uint64_t>{4, 5, 6}));
    EXPECT_EQ(out[0].line, "line 4");
    EXPECT_EQ(ring.Capacity(), 4u);
}

TEST(LogRingTest, ZeroCapacityIsRaisedToOne) {
    LogRing ring(0);
    PushNumbered(ring, 2);
    std::vector<LogEntry> out;
    ring.CopySince(0, out);
    // A ring without slots could keep nothing. With one slot, the second push replaces the first.
    EXPECT_EQ(Sequences(out), (std::vector<std::uint64_t>{2}));
}

}  // namespace
}  // namespace engine::log
