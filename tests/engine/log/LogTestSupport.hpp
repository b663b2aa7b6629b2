#pragma once
// Shared by the log tests: a fixture that puts the process-wide log back to its defaults around
// each test, and a way to read what a test wrote into the ring.

#include "engine/log/LogRing.hpp"
#include "engine/log/LogSetup.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace engine::log {

/// Options with the given fields and defaults elsewhere.
inline Options MakeOptions(Level level, std::filesystem::path file = {},
                           std::size_t ringCapacity = LogRing::kDefaultCapacity) {
    Options options;
    options.level = level;
    options.filePath = std::move(file);
    options.ringCapacity = ringCapacity;
    return options;
}

class LogFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Configure({});
        ringStart_ = Ring().LatestSequence();
    }
    void TearDown() override { Configure({}); }

    /// Ring entries written since the test began.
    std::vector<LogEntry> RingEntries() const {
        std::vector<LogEntry> out;
        Ring().CopySince(ringStart_, out);
        return out;
    }

  private:
    std::uint64_t ringStart_ = 0;
};

}  // namespace engine::log
