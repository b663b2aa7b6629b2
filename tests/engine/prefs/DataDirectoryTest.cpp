/*
 * Checks which directory the game's data goes to and that it is created. The table test hands both
 * environment values to DataDirectoryFor as arguments, so it leaves the real environment alone.
 * The fixture tests do set XDG_DATA_HOME, work below a temporary root and put both back
 * afterwards.
 */
#include "engine/prefs/DataDirectory.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

struct DirectoryCase {
    const char* xdgDataHome;
    const char* home;
    fs::path expected;
};

TEST(DataDirectoryTest, FollowsTheBaseDirectoryRules) {
    // An absolute XDG value wins, then .local/share under the home directory, and with neither, a
    // folder in the working directory.
    const DirectoryCase cases[] = {
        {"/xdg/data", "/home/ada", "/xdg/data/pilfero"},
        {"", "/home/ada", "/home/ada/.local/share/pilfero"},
        {"relative/data", "/home/ada", "/home/ada/.local/share/pilfero"},  // relative XDG values are ignored
        {"", "", fs::current_path() / "pilfero-data"},
        {"relative/data", "", fs::current_path() / "pilfero-data"},
    };
    for (const DirectoryCase& c : cases) {
        EXPECT_EQ(DataDirectoryFor(c.xdgDataHome, c.home), c.expected) << c.xdgDataHome << " | " << c.home;
    }
}

class DataDirectoryCreationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep runs side by side out of each other's files; leftovers
        // under the same name are removed first.
        root_ = fs::temp_directory_path() / ("pilfero-data-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        if (const char* old = std::getenv("XDG_DATA_HOME")) savedXdg_ = old;
    }
    void TearDown() override {
        // Empty means there was no value to put back, so the variable is removed.
        if (savedXdg_.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", savedXdg_.c_str(), 1);
        fs::remove_all(root_);
    }

    fs::path root_;
    std::string savedXdg_;
};

TEST_F(DataDirectoryCreationTest, DefaultComesFromTheEnvironmentAndIsCreated) {
    ::setenv("XDG_DATA_HOME", (root_ / "share").c_str(), 1);
    const fs::path directory = DefaultDataDirectory();
    EXPECT_EQ(directory, root_ / "share" / "pilfero");
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_EQ(PrefsFilePath(directory), directory / "prefs.sqlite");
}

TEST_F(DataDirectoryCreationTest, OverrideWinsAndIsCreated) {
    ::setenv("XDG_DATA_HOME", (root_ / "share").c_str(), 1);
    const fs::path chosen = root_ / "given" / "dir";
    EXPECT_EQ(ResolveDataDirectory(chosen), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
    // Checked before the nullopt call below, which falls back to the place under share.
    EXPECT_FALSE(fs::exists(root_ / "share"));
    EXPECT_EQ(ResolveDataDirectory(std::nullopt), root_ / "share" / "pilfero");
}

}  // namespace
}  // namespace engine::prefs
