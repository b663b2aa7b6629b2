#pragma once
// Opens the preferences in a fresh temporary file for each test.

#include "tools/PrefsController.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace Corvane::Tools {

class PrefsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("pilfero-prefs-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(PrefsController::Open(File()));
    }
    void TearDown() override {
        PrefsController::Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path File() const { return dir / "prefs.sqlite"; }
    /// Closes and reopens, as a restart of the app would.
    void Restart() {
        PrefsController::Close();
        ASSERT_TRUE(PrefsController::Open(File()));
    }
    std::filesystem::path dir;
};

}  // namespace Corvane::Tools
