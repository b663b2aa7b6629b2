/*
 * Exercises the log's file output with real files in a temporary folder: which lines arrive, how
 * an earlier file is kept, and what happens when the file cannot be opened. Each test points the
 * log at a path with Configure, writes entries and then looks at the text on disk or, if there is
 * no file, at a capture and the ring. The fixture gives every test a folder of its own, empty at
 * the start and removed at the end.
 */
#include "LogTestSupport.hpp"
#include "engine/log/Log.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::log {
namespace {

namespace fs = std::filesystem;

class LogFileTest : public LogFixture {
  protected:
    void SetUp() override {
        LogFixture::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run side by side out of each other's
        // folders.
        root_ =
            fs::temp_directory_path() / ("pilfero-log-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(root_);
    }
    void TearDown() override {
        LogFixture::TearDown();  // closes the file before it is removed
        fs::remove_all(root_);
    }

    // A file that cannot be opened reads as empty text. A check that something is absent therefore
    // proves little unless another check finds text that is present.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root_;
};

TEST_F(LogFileTest, WritesFilteredLinesIntoNewFolders) {
    const fs::path file = root_ / "data" / "logs" / "game.log";
    Configure(MakeOptions(Level::Info, file));
    Debug("Save", "Write", "too chatty");
    Info("Save", "Write", "slot {}", 2);
    Error("Save", "Write", "disk full");
    // An info line may still sit in a buffer, so it is flushed before the file is read.
    Flush();

    const std::string text = ReadFile(file);
    EXPECT_EQ(text.find("too chatty"), std::string::npos) << text;
    EXPECT_NE(text.find("[info] [thread "), std::string::npos) << text;
    EXPECT_NE(text.find("Save -> Write -> slot 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[error]"), std::string::npos) << text;
}

TEST_F(LogFileTest, CaptureDoesNotMuteTheFile) {
    const fs::path file = root_ / "game.log";
    Configure(MakeOptions(Level::Info, file));
    {
        ScopedLogCapture capture;
        Warning("Quiet", "Run", "still on disk");
    }
    // There is no Flush() before this read: a warning is expected on disk without one.
    EXPECT_NE(ReadFile(file).find("Quiet -> Run -> still on disk"), std::string::npos);
}

TEST_F(LogFileTest, PreviousRunSurvivesAsRotatedFile) {
    const fs::path file = root_ / "game.log";
    Configure(MakeOptions(Level::Info, file));
    Info("Run", "Start", "first run");
    // Configuring the same path again stands in for a second program start. The existing game.log
    // moves to game.1.log and a new file begins.
    Configure(MakeOptions(Level::Info, file));
    Info("Run", "Start", "second run");
    Flush();

    EXPECT_NE(ReadFile(root_ / "game.1.log").find("first run"), std::string::npos);
    const std::string current = ReadFile(file);
    EXPECT_NE(current.find("second run"), std::string::npos);
    EXPECT_EQ(current.find("first run"), std::string::npos);
}

TEST_F(LogFileTest, UnopenableFileIsReportedAndLoggingGoesOn) {
    fs::create_directories(root_);
    // A regular file takes the place of the parent folder, so creating the folder must fail
    // whatever rights the user has.
    std::ofstream(root_ / "blocker") << "a file where a folder should be";
    const fs::path file = root_ / "blocker" / "game.log";

    // Opened before Configure, because the error is logged during that call.
    ScopedLogCapture capture;
    Configure(MakeOptions(Level::Info, file));
    EXPECT_TRUE(capture.Contains(Level::Error, file.string())) << ::testing::PrintToString(capture.Lines());
    Info("After", "Failure", "still logging");
    EXPECT_TRUE(capture.Contains(Level::Info, "still logging"));
    EXPECT_FALSE(RingEntries().empty());
}

}  // namespace
}  // namespace engine::log
