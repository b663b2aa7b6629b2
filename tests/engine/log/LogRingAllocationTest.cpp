// Counts every heap allocation in this test program, to prove that the log console's per-frame read
// of an unchanged ring allocates nothing. Kept in its own executable because it replaces the global
// operator new.
#include "CountedHeap.hpp"
#include "engine/log/LogRing.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::log {
namespace {

TEST(LogRingAllocationTest, ReadingWhenNothingIsNewDoesNotAllocate) {
    LogRing ring(16);
    for (int i = 0; i < 20; ++i)
        ring.Push(Level::Info, "a line long enough to need the heap, not the small buffer");
    std::vector<LogEntry> out;
    out.reserve(32);
    const std::uint64_t seen = ring.CopySince(0, out);
    out.clear();

    const std::size_t before = test::CountedAllocations();
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(ring.CopySince(seen, out), seen);
    EXPECT_EQ(test::CountedAllocations(), before);
    EXPECT_TRUE(out.empty());
}

TEST(LogRingAllocationTest, PushingIntoAFullRingReusesLineBuffers) {
    LogRing ring(4);
    const std::string line(200, 'x');
    for (int i = 0; i < 4; ++i) ring.Push(Level::Info, line);

    const std::size_t before = test::CountedAllocations();
    for (int i = 0; i < 50; ++i) ring.Push(Level::Warning, line);
    EXPECT_EQ(test::CountedAllocations(), before);
}

}  // namespace
}  // namespace engine::log
