/*
 * Writes small JSON files below the fixture's root and checks what the asset database makes of
 * them: typed objects with defaults and shared references, or a refusal with a reason. Direct
 * loads answer within the call. Background loads of uncached assets are read on a worker thread
 * and complete while the world steps, so tests must step frames before looking at the result. Two
 * parameterised suites run tables of cases, one putting each state of a file through both ways of
 * loading, the other only resolving paths. Reasons are read from a ContentErrors passed to the
 * load or from a log capture, which must be open before the load starts.
 */
#include "AssetFixture.hpp"

#include "engine/assets/AssetPaths.hpp"
#include "engine/assets/ContentLimits.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {
namespace {

using AssetDatabaseTest = AssetFixture;

// Steps frames until the background read has finished (bounded; the read is a tiny file).
void StepUntilDone(World& world, const AssetRequest& request) {
    // Gives up after 2000 rounds of at least 1 ms each and does not say so, which is why callers
    // check IsDone() or the callback's effect afterwards. A zero-length step leaves game time
    // alone but still delivers finished loads.
    for (int i = 0; i < 2000 && !request.IsDone(); ++i) {
        world.Step(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(AssetDatabaseTest, DataAssetKeepsDefaultsForAbsentFieldsAndResolvesReferences) {
    Write("configs/timer", R"({ "asset": "TimerConfig", "fields": { "_seconds": 12.5 } })");
    // The reference is written as a resources path; loading the setup loads the timer along with
    // it.
    Write("configs/setup", R"({ "asset": "GameSetup", "fields": { "_timer": "configs/timer" } })");
    auto setup = db.Load<GameSetup>("configs/setup");
    ASSERT_TRUE(setup);
    ASSERT_TRUE(setup->_timer);
    EXPECT_FLOAT_EQ(setup->_timer->_seconds, 12.5f);
    // "_title" is absent from the file, so the value given by the type itself remains.
    EXPECT_EQ(setup->_timer->_title, "default");
    EXPECT_EQ(setup->_timer.Get(), db.Load<TimerConfig>("configs/timer").get()) << "one cached copy";
    // The setup exists and loads well, but a typed load yields null rather than an object of
    // another type.
    EXPECT_EQ(db.Load<TimerConfig>("configs/setup"), nullptr) << "asking for another type yields none";
}

TEST_F(AssetDatabaseTest, ValidationAndWrongReferencesAreRefused) {
    Write("configs/neg", R"({ "asset": "TimerConfig", "fields": { "_seconds": -1 } })");
    // This setup names itself as its timer. The path is a valid one, so the refusal has to come
    // from the type of the asset it leads to.
    Write("configs/wrongref", R"({ "asset": "GameSetup", "fields": { "_timer": "configs/wrongref" } })");
    Write("configs/typo", R"({ "asset": "TimerConfg", "fields": {} })");
    log::ScopedLogCapture capture;
    // One collector for each load, so a reason cannot be credited to the wrong file. A summary
    // names the file, the place inside it such as /fields/_seconds, and the reason.
    ContentErrors neg, wrong, typo;
    EXPECT_EQ(db.Load("configs/neg", &neg), nullptr);
    EXPECT_NE(neg.Summary().find("neg.json: /fields/_seconds: a timer cannot be negative"), std::string::npos)
        << neg.Summary();
    EXPECT_EQ(db.Load("configs/wrongref", &wrong), nullptr);
    EXPECT_NE(wrong.Summary().find("/fields/_timer: cannot use asset"), std::string::npos) << wrong.Summary();
    EXPECT_EQ(db.Load("configs/typo", &typo), nullptr);
    EXPECT_NE(typo.Summary().find("/asset: unknown asset type"), std::string::npos) << typo.Summary();
    // A refused asset must leave nothing in the cache, not even a half-filled object.
    EXPECT_EQ(db.CachedCount(), 0u);
}

TEST_F(AssetDatabaseTest, FilesThatAreNotJsonAreRefusedNamingTheFile) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The first text breaks off after "fields". The others are complete, but hold numbers beyond
    // the range of a double, which ends near 1.8e308. They are refused while parsing, wherever the
    // number stands: in a field, as the asset name or in a transform.
    const Case cases[] = {
        {R"({ "asset": "TimerConfig", "fields": )", "parse error"},
        {R"({ "asset": "TimerConfig", "fields": { "_seconds": 1e400 } })", "number overflow"},
        {R"({ "asset": -5e99999 })", "number overflow"},
        {R"({ "object": { "transform": { "position": [0, 1E+999, 0] } } })", "number overflow"},
    };
    for (const Case& c : cases) {
        // The same path is rewritten for every case, which works because a failed load is not
        // remembered.
        Write("configs/broken", c.text);
        ContentErrors errors;
        EXPECT_EQ(db.Load("configs/broken", &errors), nullptr) << c.text;
        const std::string summary = errors.Summary();
        EXPECT_NE(summary.find("broken.json"), std::string::npos) << summary;
        EXPECT_NE(summary.find("not valid JSON"), std::string::npos) << summary;
        EXPECT_NE(summary.find(c.reason), std::string::npos) << summary;
    }
    // A background load of such a file completes with nothing and logs why, at a frame start.
    Write("configs/overflow", R"({ "asset": "TimerConfig", "fields": { "_seconds": 1e400 } })");
    log::ScopedLogCapture capture;
    auto request = db.LoadAsync("configs/overflow");
    StepUntilDone(world, *request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), nullptr);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "overflow.json: not valid JSON"));
}

TEST_F(AssetDatabaseTest, AsyncLoadCallsBackAtAFrameStartAndCachedLoadsAtOnce) {
    Write("configs/timer", R"({ "asset": "TimerConfig" })");
    std::shared_ptr<Asset> got;
    int calls = 0;
    auto request = db.LoadAsync("configs/timer", [&](std::shared_ptr<Asset> a) {
        got = std::move(a);
        ++calls;
    });
    StepUntilDone(world, *request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(calls, 1);
    // The callback receives the base type, so the cast checks which type was really built.
    EXPECT_TRUE(std::dynamic_pointer_cast<const TimerConfig>(got));
    // No frame is stepped between this call and the count of 2, so the callback must have run
    // inside LoadAsync itself.
    auto cached = db.LoadAsync("configs/timer", [&](std::shared_ptr<Asset>) { ++calls; });
    EXPECT_TRUE(cached->IsDone()) << "a cached asset completes within the call";
    EXPECT_EQ(calls, 2);
}

TEST_F(AssetDatabaseTest, InNextFrameModeALoadCompletesOnTheFrameAfterItsRequestHoweverSlowTheRead) {
    Write("configs/a", R"({ "asset": "TimerConfig" })");
    Write("configs/b", R"({ "asset": "TimerConfig" })");
    db.SetCompletion(AssetCompletion::NextFrame);
    // The disk is slow: reads take 50 ms on the worker thread.
    db.SetFileReader([](const std::filesystem::path& file) {
        // Far longer than an empty step takes, so the load can only be done after one Step() if
        // that step waits for the reader.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return ReadAssetFile(file);
    });
    std::vector<std::string> order;
    std::uint64_t completedAtFrame = 0;
    auto first = db.LoadAsync("configs/a", [&](std::shared_ptr<Asset> a) {
        order.push_back(a ? "a" : "a missing");
        completedAtFrame = world.GetTime().frameCount;
        // A load asked for inside a completion waits for the frame after that.
        db.LoadAsync("configs/b", [&](std::shared_ptr<Asset> b) { order.push_back(b ? "b" : "b missing"); });
    });
    // In this mode completion is tied to the frame and not to the speed of the disk, so callbacks
    // come at the same frame on every run.
    EXPECT_FALSE(first->IsDone()) << "never within the call";
    world.Step(0.0f);
    EXPECT_TRUE(first->IsDone()) << "the next frame waits for the read";
    EXPECT_EQ(completedAtFrame, 0u);
    // "b" was requested during this frame's completions and must not be among them; it arrives
    // with the next step.
    EXPECT_EQ(order, std::vector<std::string>{"a"});
    world.Step(0.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AssetDatabaseTest, AsyncLoadOfMissingAssetCallsBackWithNone) {
    log::ScopedLogCapture capture;
    bool called = false;
    // Becomes true only if the callback runs and is handed null, so one flag covers both.
    auto request = db.LoadAsync("configs/none", [&](std::shared_ptr<Asset> a) { called = (a == nullptr); });
    StepUntilDone(world, *request);
    EXPECT_TRUE(called);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "no such asset"));
}

// What a load comes to, at once and in the background alike; each case logs a reason naming it.
struct StatusCase {
    const char* name;
    std::function<void(const std::filesystem::path& root)> make;  // makes "x" under the root
    AssetStatus status;
    const char* logged;
};

class AssetStatusTest : public AssetFixture, public ::testing::WithParamInterface<StatusCase> {};

// Makes the file once, then loads it directly and in the background, expecting the same status and
// the same logged reason from both.
TEST_P(AssetStatusTest, LoadsTellWhatTheyCameTo) {
    GetParam().make(root);
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "in the background" : "at once");
        // Opened anew for each way of loading, so a message logged by the first cannot satisfy the
        // second.
        log::ScopedLogCapture capture;
        // No case expects InProgress, so a load that fails to set the status is noticed.
        AssetStatus status = AssetStatus::InProgress;
        std::shared_ptr<Asset> asset;
        if (async) {
            auto request = db.LoadAsync("x");
            StepUntilDone(world, *request);
            // Opening a FIFO for reading normally blocks until a writer appears, and here none
            // ever does. The reader has to recognise it beforehand or the request would never
            // finish.
            ASSERT_TRUE(request->IsDone()) << "a special file never holds the reader";
            status = request->Status();
            asset = request->Result();
        } else {
            asset = db.Load("x", nullptr, &status);
        }
        EXPECT_EQ(status, GetParam().status) << AssetStatusName(status);
        // An asset is handed out exactly when the status is Loaded; every other status comes with
        // null.
        EXPECT_EQ(asset != nullptr, GetParam().status == AssetStatus::Loaded);
        // A case without a text to look for demands the opposite: no error may be logged at all.
        if (*GetParam().logged != '\0')
            EXPECT_TRUE(capture.Contains(log::Level::Error, GetParam().logged))
                << ::testing::PrintToString(capture.Lines());
        else
            EXPECT_EQ(capture.Count(log::Level::Error), 0u) << ::testing::PrintToString(capture.Lines());
        db.UnloadUnused();
    }
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a load looks for it.
    std::ofstream(file, std::ios::binary) << text;
}

// Missing means nothing is there, Invalid that the file was read but its content rejected, and
// Refused that the path, the kind of file or its size ruled it out. The last argument names each
// test after its case, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, AssetStatusTest,
    ::testing::Values(
        StatusCase{"Loaded", [](const auto& r) { WriteText(r / "x.json", R"({ "asset": "TimerConfig" })"); },
                   AssetStatus::Loaded, ""},
        StatusCase{"Missing", [](const auto&) {}, AssetStatus::Missing, "no such asset (resources path 'x')"},
        StatusCase{"EmptyFileIsInvalidNotMissing", [](const auto& r) { WriteText(r / "x.json", ""); },
                   AssetStatus::Invalid, "x.json: not valid JSON"},
        StatusCase{"BrokenContent", [](const auto& r) { WriteText(r / "x.json", R"({ "asset": 3 })"); },
                   AssetStatus::Invalid, "x.json: /asset: unknown asset type"},
        StatusCase{"Fifo", [](const auto& r) { ASSERT_EQ(::mkfifo((r / "x.json").c_str(), 0600), 0); },
                   AssetStatus::Refused,
                   "resources path 'x' is refused: the file is a FIFO, not a regular file"},
        StatusCase{"LinkToAFifoInsideTheRoot",
                   [](const auto& r) {
                       // The link and its target both lie inside the root, so the path itself is
                       // acceptable. The refusal depends on checking what the link leads to rather
                       // than the link.
                       ASSERT_EQ(::mkfifo((r / "pipe").c_str(), 0600), 0);
                       std::filesystem::create_symlink(r / "pipe", r / "x.json");
                   },
                   AssetStatus::Refused, "the file is a FIFO, not a regular file"},
        StatusCase{"Folder", [](const auto& r) { std::filesystem::create_directory(r / "x.json"); },
                   AssetStatus::Refused, "the file is a folder, not a file"},
        StatusCase{"OverTheSizeLimit",
                   [](const auto& r) {
                       std::ofstream out(r / "x.json", std::ios::binary);
                       // The JSON is well formed and the title alone is as long as the limit, so
                       // the text around it pushes the file over and size is the only ground for
                       // refusal.
                       out << R"({ "asset": "TimerConfig", "fields": { "_title": ")";
                       out << std::string(kMaxAssetFileBytes, 'a') << R"(" } })";
                   },
                   AssetStatus::Refused, "bytes, over the limit of 16777216 bytes for an asset file"},
        StatusCase{"EscapingPath",
                   [](const auto& r) {
                       // The target is a folder as well as outside the root. The expected message
                       // names the path, so that check has to come before the one for the kind of
                       // file.
                       std::filesystem::create_symlink(std::filesystem::temp_directory_path(), r / "x.json");
                   },
                   AssetStatus::Refused, "resources path 'x' is refused: the path leads outside"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetDatabaseTest, UnloadUnusedKeepsOnlyWhatIsHeld) {
    Write("a", R"({ "asset": "TimerConfig" })");
    Write("b", R"({ "asset": "TimerConfig" })");
    // This pointer keeps "a" in use. The result for "b" is dropped at once, leaving the cache as
    // its only holder, so it is unloaded.
    auto held = db.Load("a");
    db.Load("b");
    db.UnloadUnused();
    EXPECT_TRUE(db.IsCached("a"));
    EXPECT_FALSE(db.IsCached("b"));
}

struct PathCase {
    const char* path;
    bool accepted;
};

class AssetPathTest : public AssetFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(AssetPathTest, StaysInsideTheAssetsFolder) {
    // Made for every case, though only "links/out/escape" passes through the link.
    std::filesystem::create_directories(root / "links");
    std::error_code ec;
    std::filesystem::create_directory_symlink(std::filesystem::temp_directory_path(), root / "links" / "out",
                                              ec);
    const ResolvedPath r = ResolveAssetPath(root, GetParam().path);
    // An empty `file` marks a refusal, with the reason in `error`.
    EXPECT_EQ(r.file.empty(), !GetParam().accepted) << GetParam().path << ": " << r.error;
}

// "configs/../../outside" goes one folder down and two up, ending above the root. "configs//x" and
// "./x" would stay inside but are refused too, so such alternative spellings cannot reach an
// asset. "links/out/escape" looks harmless as text and is refused only because its link is
// followed.
INSTANTIATE_TEST_SUITE_P(Paths, AssetPathTest,
                         ::testing::Values(PathCase{"configs/GameConfigs", true},
                                           PathCase{"levels/level_1", true}, PathCase{"", false},
                                           PathCase{"/etc/passwd", false}, PathCase{"../outside", false},
                                           PathCase{"configs/../../outside", false},
                                           PathCase{"configs//x", false}, PathCase{"./x", false},
                                           PathCase{"a\\b", false}, PathCase{"links/out/escape", false}));

}  // namespace
}  // namespace engine::test
