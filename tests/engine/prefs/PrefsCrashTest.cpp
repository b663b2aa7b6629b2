// A writer process is killed at a random moment mid-stream; the file must then hold one whole save.
#include "PrefsTestSupport.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

namespace engine::prefs {
namespace {

using PrefsCrashTest = PrefsFixture;

constexpr int kPairs = 4;
constexpr int kRounds = 4;
constexpr std::chrono::milliseconds kWriterLimit{2000};  // a writer nobody kills stops by itself

std::string Key(char side, int pair) {
    return std::string(1, side) + "_" + std::to_string(pair);
}

// Runs in the child: every save sets all a_i and b_i to the same counter. Signals the parent after
// the first save so the kill always lands among saves.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int readyPipe) {
    PrefsOpenResult opened = PrefsStore::Open(file);
    if (!opened) ::_exit(2);
    PrefsStore& store = *opened.store;
    const auto deadline = std::chrono::steady_clock::now() + kWriterLimit;
    for (std::int32_t counter = store.GetInt("a_0", 0) + 1; std::chrono::steady_clock::now() < deadline;
         ++counter) {
        for (int pair = 0; pair < kPairs; ++pair) {
            store.SetInt(Key('a', pair), counter);
            store.SetInt(Key('b', pair), counter);
        }
        if (!store.Save()) ::_exit(3);
        if (readyPipe >= 0) {
            const char ready = 1;
            [[maybe_unused]] const auto written = ::write(readyPipe, &ready, 1);
            ::close(readyPipe);
            readyPipe = -1;
        }
    }
    ::_exit(0);
}

TEST_F(PrefsCrashTest, KilledWriterLeavesOnlyWholeSaves) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    std::int32_t previous = 0;

    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            RunWriter(file_, ready[1]);
        }
        ::close(ready[1]);
        char signal = 0;
        const bool saved = ::read(ready[0], &signal, 1) == 1;
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(saved) << "the writer failed before its first save, status " << status;

        const PrefsStore store = OpenStore();
        const std::int32_t counter = store.GetInt("a_0", -1);
        EXPECT_GE(counter, previous + 1) << "round " << round << " lost saves it had reported";
        for (int pair = 0; pair < kPairs; ++pair) {
            EXPECT_EQ(store.GetInt(Key('a', pair), -1), counter) << "round " << round << " pair " << pair;
            EXPECT_EQ(store.GetInt(Key('b', pair), -1), counter) << "round " << round << " pair " << pair;
        }
        previous = counter;
    }
}

}  // namespace
}  // namespace engine::prefs
