// The remote-config controller: one fetch per start, applied on the main thread, with a clear
// line for where the values come from.
#include "tools/RemoteConfigController.hpp"

#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "services/common/ServiceFrameDriver.hpp"
#include "tools/MainThreadDispatcher.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

namespace Corvane::Tools {
namespace {

using Level = engine::log::Level;

// Each test gets its own temporary folder, world and stepped scheduler. The folder stands for the
// data of one installation: starting twice within a test shares its settings document and cache,
// as two launches of the app would.
class RemoteConfigControllerTest : public ::testing::Test {
  protected:
    RemoteConfigControllerTest() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("pilfero-remote-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        // Members are initialised before this body runs, so `world` already exists when the
        // dispatcher is asked for.
        MainThreadDispatcher::Instance();
    }

  public:
    ~RemoteConfigControllerTest() override {
        // The error_code overload reports a failed removal instead of throwing, which must not
        // happen in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

  protected:
    void Document(const std::string& text) const {
        // The stream is a temporary: it replaces the old content and is closed at the end of the
        // statement, so the document is complete before a later start reads it.
        std::ofstream(dir / Services::RemoteSettingsService::kDocumentName) << text;
    }
    /// One app start: a new service and controller over the same data folder, fetched and applied.
    struct Run {
        // Declared before the controller and so destroyed after it; the controller has been handed
        // this service by reference.
        std::unique_ptr<Services::RemoteSettingsService> service;
        RemoteConfigController controller;
        // Empty until `onInitialized` fires. Comparing it with `false` therefore also proves that
        // the event came, since an empty optional equals neither value.
        std::optional<bool> initialized;
    };
    // Runs one start to its end: hand over the service, listen, begin the fetch, step the world
    // until the result has been applied, then dispose. The values stay readable after
    // `LateDispose`, which is what the tests rely on when they query the returned run.
    std::unique_ptr<Run> Start() {
        auto run = std::make_unique<Run>();
        Services::RemoteSettingsService::Options o;
        o.file = dir / Services::RemoteSettingsService::kDocumentName;
        o.cacheFile = dir / Services::RemoteSettingsService::kCacheName;
        o.fetchDelay = 0.2;
        run->service =
            std::make_unique<Services::RemoteSettingsService>(o, RemoteConfigController::Schema(), scheduler);
        run->controller.Initialize(*run->service);
        // Subscribed before the fetch begins, so the event cannot be missed. The captured pointer
        // stays valid when the run is returned, because the object lives on the heap and only its
        // owner moves.
        run->controller.onInitialized.Add(run.get(), [r = run.get()](bool fresh) { r->initialized = fresh; });
        run->controller.Initialize();
        EXPECT_FALSE(run->controller.IsInitialize()) << "fetching";
        // 20 frames of 1/60 s make about 0.33 s. The fetch delay of 0.2 s is over after some 12 of
        // them, and the rest leave time for the main-thread queue to apply the result.
        for (int i = 0; i < 20; ++i) world.Step(1.0f / 60.0f);
        EXPECT_TRUE(run->controller.IsInitialize());
        EXPECT_EQ(run->service->EnvironmentId(), RemoteConfigController::ReleaseEnvironment);
        run->controller.LateDispose();
        return run;
    }

    std::filesystem::path dir;
    engine::World world;
    // Must stay below `world`, which its initialiser uses. The driver added here ties the
    // scheduler's clock to the world, so stepping the world also moves the fetch along.
    std::shared_ptr<Services::ServiceScheduler> scheduler = [this] {
        auto s = Services::MakeSteppedScheduler();
        world.AddSystem<Services::ServiceFrameDriver>().Add(s);
        return s;
    }();
};

// Neither a document nor a cache exists in the new folder, so initialisation still completes, but
// reports `false`.
TEST_F(RemoteConfigControllerTest, AFirstRunWithoutSettingsUsesTheDefaultsAndSaysSo) {
    engine::log::ScopedLogCapture capture;
    auto run = Start();
    EXPECT_TRUE(capture.Contains(Level::Warning,
                                 "RemoteConfigController -> ApplyRemoteSettings -> No settings loaded "
                                 "this session; using default values."));
    EXPECT_FALSE(run->controller.IsLoaded());
    EXPECT_EQ(run->initialized, false);
    EXPECT_EQ(run->controller.GetInt(ERemoteConfigKey::cooldown_interstitial, 0), 0);
}

TEST_F(RemoteConfigControllerTest, FreshValuesAreLoadedAndALaterRunWithoutThemKeepsThem) {
    Document(R"({"cooldown_interstitial": 45, "cooldown_rewarded": 20, "start_show_interstitial": 2})");
    {
        engine::log::ScopedLogCapture capture;
        auto run = Start();
        EXPECT_TRUE(capture.Contains(Level::Info,
                                     "RemoteConfigController -> ApplyRemoteSettings -> New settings "
                                     "loaded this session; update values accordingly."));
        EXPECT_TRUE(run->controller.IsLoaded());
        EXPECT_EQ(run->initialized, true);
        EXPECT_EQ(run->controller.GetInt(ERemoteConfigKey::cooldown_interstitial, 0), 45);
        EXPECT_EQ(run->controller.GetLong(ERemoteConfigKey::cooldown_rewarded, 0), 20);
        EXPECT_EQ(run->controller.GetJson(ERemoteConfigKey::start_show_interstitial, ""), "2");
        EXPECT_EQ(run->controller.GetBool(ERemoteConfigKey::cooldown_rewarded, true), true) << "not a flag";
    }
    // With the document gone, the 45 expected below can come only from the cache that the first
    // run left in the folder.
    std::filesystem::remove(dir / Services::RemoteSettingsService::kDocumentName);
    engine::log::ScopedLogCapture capture;
    auto run = Start();
    EXPECT_TRUE(capture.Contains(Level::Warning,
                                 "RemoteConfigController -> ApplyRemoteSettings -> No settings loaded "
                                 "this session; using cached values from a previous session."));
    // Cached values do not count as loaded: the flag and the event tell whether this start fetched
    // anything new, not whether values are available.
    EXPECT_FALSE(run->controller.IsLoaded());
    EXPECT_EQ(run->initialized, false);
    EXPECT_EQ(run->controller.GetInt(ERemoteConfigKey::cooldown_interstitial, 0), 45);
}

TEST_F(RemoteConfigControllerTest, AnOutOfRangeCadenceIsRefusedWithTheFileAndKeyNamed) {
    Document(R"({"cooldown_interstitial": 999999})");
    engine::log::ScopedLogCapture capture;
    auto run = Start();
    EXPECT_TRUE(capture.Contains(Level::Warning,
                                 "remote_settings.json: /cooldown_interstitial: must be a whole "
                                 "number from 0 to 86400 (it is 999999)"));
    // The refused value is dropped, not clamped: the key reads 0 and not the upper limit of 86400.
    EXPECT_EQ(run->controller.GetInt(ERemoteConfigKey::cooldown_interstitial, 0), 0);
    EXPECT_EQ(RemoteConfigController::GetKey(ERemoteConfigKey::start_show_interstitial),
              "start_show_interstitial");
}

// The fetch is applied through the main-thread queue; a controller gone before the queue drains
// is skipped, not written to.
TEST_F(RemoteConfigControllerTest, AFetchAppliedAfterTheControllerHasGoneSkipsIt) {
    // Set up by hand and not through `Start`, which would step the world and so drain the queue
    // before the controller is gone.
    Services::RemoteSettingsService::Options o;
    o.file = dir / Services::RemoteSettingsService::kDocumentName;
    o.cacheFile = dir / Services::RemoteSettingsService::kCacheName;
    o.fetchDelay = 0.2;
    Services::RemoteSettingsService service(o, RemoteConfigController::Schema(), scheduler);
    auto controller = std::make_unique<RemoteConfigController>();
    controller->Initialize(service);
    controller->Initialize();
    // The service's clock alone, as its own thread would: the world has not drained the queue yet.
    for (int i = 0; i < 60 && MainThreadDispatcher::Pending() == 0; ++i) scheduler->Advance(1.0 / 60.0);
    ASSERT_GT(MainThreadDispatcher::Pending(), 0u) << "the fetch never completed";
    controller->LateDispose();
    controller.reset();
    // Opened only now, so the checks below see just what draining the queue logs.
    engine::log::ScopedLogCapture capture;
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
    EXPECT_FALSE(capture.Contains(Level::Info, "ApplyRemoteSettings"));
    // The other tests show a line with this name for fresh, cached and default values alike, so
    // the absence of both levels means the apply step did not run.
    EXPECT_FALSE(capture.Contains(Level::Warning, "ApplyRemoteSettings"));
}

}  // namespace
}  // namespace Corvane::Tools
