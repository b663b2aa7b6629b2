// Many threads write while a reader polls the ring and the log is reconfigured underneath them.
// Run under ThreadSanitizer as well (tsan preset).
#include "LogTestSupport.hpp"
#include "engine/log/Log.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace engine::log {
namespace {

using LogConcurrencyTest = LogFixture;

// Six writers with 400 entries each make 2400 lines, far more than the ring holds, so it overflows
// throughout the run.
constexpr int kWriters = 6;
constexpr int kEntriesPerWriter = 400;

TEST_F(LogConcurrencyTest, ConcurrentWritersLoseNothingAndKeepTheirOrder) {
    Configure(MakeOptions(Level::Info, {}, 64));
    ScopedLogCapture capture;
    std::atomic<bool> writing{true};

    // Only the reader thread fills this vector, and the test looks at it after joining that
    // thread, so it needs no lock.
    std::vector<std::uint64_t> seenSequences;
    std::thread reader([&] {
        std::vector<LogEntry> batch;
        std::uint64_t seen = 0;
        while (writing.load()) {
            batch.clear();
            seen = Ring().CopySince(seen, batch);
            for (const LogEntry& entry : batch) seenSequences.push_back(entry.sequence);
        }
    });
    std::thread reconfigurer([&] {
        for (int i = 0; writing.load() && i < 20; ++i) {
            // The capacity cycles through 32, 48 and 64 while the level switches between Warning
            // and Info. Both levels let warnings through, so no writer's entry is filtered out.
            Configure(MakeOptions(i % 2 == 0 ? Level::Warning : Level::Info, {}, 32u + 16u * (i % 3)));
            std::this_thread::yield();
        }
    });
    std::vector<std::thread> writers;
    writers.reserve(kWriters);
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([w] {
            for (int n = 0; n < kEntriesPerWriter; ++n) Warning("Writer", "Run", "{} {}", w, n);
        });
    }
    // The writers must finish before the flag drops, because the other two threads use it to stop.
    // Joining those first would wait on a flag that nobody clears.
    for (std::thread& writer : writers) writer.join();
    writing.store(false);
    reconfigurer.join();
    reader.join();

    // Every entry is captured whole, and each writer's entries appear in the order it wrote them.
    const std::vector<std::string> lines = capture.Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kWriters * kEntriesPerWriter));
    std::map<int, int> nextPerWriter;
    for (const std::string& line : lines) {
        int writer = -1;
        int number = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "Writer -> Run -> %d %d", &writer, &number), 2) << line;
        // A missing map key starts at 0, so each writer is expected to count 0, 1, 2 and so on. A
        // lost, doubled or swapped line breaks the count.
        EXPECT_EQ(number, nextPerWriter[writer]++) << line;
    }
    // Gaps are allowed, since the reader may fall behind an overflowing ring. Repeats and steps
    // backwards are not.
    for (std::size_t i = 1; i < seenSequences.size(); ++i) {
        ASSERT_LT(seenSequences[i - 1], seenSequences[i]) << "the reader saw sequences out of order";
    }
    // With a newest sequence of 100 and an oldest of 37, 100 - 37 + 1 gives 64, which must equal
    // the number of kept entries.
    EXPECT_EQ(Ring().LatestSequence() - RingEntries().front().sequence + 1, RingEntries().size())
        << "kept entries are consecutive";
}

}  // namespace
}  // namespace engine::log
