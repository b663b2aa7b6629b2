#pragma once
// Shared by the prefs tests: a fresh folder per test, removed afterwards, and a shorthand to open.

#include "engine/prefs/PrefsStore.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine::prefs {

class PrefsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("pilfero-prefs-" + std::to_string(::getpid()) +
                                                          "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        file_ = root_ / "prefs.sqlite";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    /// Opens the test's file; a failure fails the test with the store's own message.
    PrefsStore OpenStore() const {
        PrefsOpenResult opened = PrefsStore::Open(file_);
        EXPECT_TRUE(opened) << opened.error;
        if (!opened) throw std::runtime_error(opened.error);
        return std::move(*opened.store);
    }

    std::filesystem::path root_;
    std::filesystem::path file_;
};

}  // namespace engine::prefs
