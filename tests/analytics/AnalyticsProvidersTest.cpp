// The providers over the four local services, composed as in the game: readiness, the queue
// before it, each service's wire format, failures.
#include "AnalyticsFixture.hpp"
#include "analytics/AttributionAnalyticsWrapper.hpp"
#include "analytics/EngineAnalyticsWrapper.hpp"
#include "analytics/MetricsAnalyticsWrapper.hpp"
#include "engine/log/LogCapture.hpp"

#include <chrono>
#include <thread>

namespace Corvane::Analytics::test {
namespace {

using Level = engine::log::Level;
using Services::AnalyticsServiceSettings;

/// The file's raw lines, to check the order of keys as written.
std::vector<std::string> RawLines(const std::filesystem::path& file) {
    // Parsed JSON objects keep their keys sorted, which would hide the order in which a service
    // wrote them. The order of parameters can therefore be checked only on the text.
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class AnalyticsProvidersTest : public AnalyticsFixture {};

// A cold start: the first level_start is sent before any service is ready, and still reaches all
// four, each in its own wire format with its parameters in order.
TEST_F(AnalyticsProvidersTest, TheFirstEventOfAColdStartReachesEveryServiceOnceItIsReady) {
    engine::log::ScopedLogCapture capture;
    Compose();
    Project::Configs::LevelConfig config;
    config.SetLevelIndex(0);
    // Sent before a single frame has been stepped, so no service can be ready. Each provider holds
    // the event back, and the warnings below are the trace of that.
    Controller().level_start(1, &config);
    EXPECT_TRUE(capture.Contains(
        Level::Warning,
        "BaseAnalyticsWrapper -> OnEvent -> name = MetricsAnalyticsWrapper event = level_start"));
    EXPECT_TRUE(capture.Contains(
        Level::Warning,
        "BaseAnalyticsWrapper -> OnEvent -> name = EngineAnalyticsWrapper event = level_start"));
    // One second lies past the engine service's half second and short of the 3 s that the metrics
    // service needs, so one file has its line while the other is still empty.
    Seconds(1.0);
    EXPECT_EQ(RawLines(dir / Services::EngineAnalyticsService::kFileName),
              std::vector<std::string>{
                  R"({"index":1,"custom_event":"level_start","event_data":{"level_number":1,"level_id":0}})"})
        << "the engine's service is ready after half a second";
    EXPECT_TRUE(RawLines(dir / Services::MetricsSdk::kFileName).empty()) << "the metrics service needs three";
    // Four seconds have now passed in all, which is enough for the slowest of the services.
    Seconds(3.0);
    EXPECT_EQ(RawLines(dir / Services::MetricsSdk::kFileName),
              std::vector<std::string>{
                  R"({"seq":1,"event":"level_start","params":{"level_number":1,"level_id":0},"batch":1})"});
    // The attribution service takes its values as text, so the level goes out as "1" here and as a
    // plain 1 to the other three.
    EXPECT_EQ(
        RawLines(dir / Services::AttributionSdk::kFileName),
        std::vector<std::string>{
            R"({"sequence":1,"event_name":"level_start","event_values":{"level_number":"1","level_id":"0"}})"});
    // The social log opens with the activation recorded by the social controller, so the event
    // gets the second number.
    EXPECT_EQ(
        RawLines(dir / Services::SocialSdk::kFileName),
        (std::vector<std::string>{
            R"({"log_id":1,"app_activation":true})",
            R"({"log_id":2,"app_event":"level_start","value_to_sum":null,"parameters":{"level_number":1,"level_id":0}})"}));
    for (const char* name : {"MetricsAnalyticsWrapper", "AttributionAnalyticsWrapper",
                             "SocialAnalyticsWrapper", "EngineAnalyticsWrapper"})
        EXPECT_TRUE(capture.Contains(Level::Info,
                                     std::string("BaseAnalyticsWrapper -> OnInitialized -> name = ") + name));
}

TEST_F(AnalyticsProvidersTest, EventsWaitingForAServiceLeaveInTheOrderTheyWereSent) {
    Compose();
    Tools::PrefsController::SetInt(Tools::EPrefsKey::player_level_current, 3, true);
    Controller().use_trap(Pilfero::Game::EInteractiveItemId::TRAP_KILL_CATAPULT);
    Controller().ads_rewarded_start(Ads::EAdPlacement::R_DEFAULT);
    // The first two events wait in the provider's queue during this time and are written once the
    // service becomes ready.
    Seconds(2.1);  // the attribution service is ready at 2 s
    // The service is ready now, so this event goes straight out. It must still land behind the two
    // that waited, as sequence number 3.
    Controller().ads_rewarded_show(Ads::EAdPlacement::R_DEFAULT);
    const auto lines = Lines(Services::AttributionSdk::kFileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event_name"], "use_trap");
    EXPECT_EQ(lines[0]["event_values"].dump(), R"({"level_number":"3","type_trap":"TRAP_KILL_CATAPULT"})");
    EXPECT_EQ(lines[1]["event_name"], "ads_rewarded_start");
    EXPECT_EQ(lines[2]["event_name"], "ads_rewarded_show");
    EXPECT_EQ(lines[2]["sequence"], 3);
}

TEST_F(AnalyticsProvidersTest, LevelStartAndCompleteAreSentToTheMetricsServiceAtOnceOthersAreBatched) {
    Compose();
    // The metrics service is ready after 3 s, so what is held back from here on sits in the
    // service's own buffer, not in the provider's queue.
    Seconds(3.1);
    Controller().use_trap(Pilfero::Game::EInteractiveItemId::TRAP_STUN_BANANA);
    EXPECT_TRUE(Lines(Services::MetricsSdk::kFileName).empty());
    EXPECT_EQ(services.metrics->Buffered(), 1u);
    // Sending this event empties the whole buffer, so the trap event goes out with it and keeps
    // its place in front. A missing level config is allowed and is reported as level_id 0.
    Controller().level_complete(1, nullptr, 30, 120);
    const auto lines = Lines(Services::MetricsSdk::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "use_trap");
    EXPECT_EQ(lines[1]["event"], "level_complete");
    // The keys appear alphabetically because the parsed object sorts them. This line checks names
    // and values, not the order of sending.
    EXPECT_EQ(lines[1]["params"].dump(), R"({"coins":120,"level_id":0,"level_number":1,"time":30})");
    EXPECT_EQ(services.metrics->Buffered(), 0u);
}

TEST_F(AnalyticsProvidersTest, AnEngineServiceThatIsOffRecordsNothingAndWarnsForEveryEvent) {
    AnalyticsServiceSettings settings;
    settings.engineEnabled = false;
    Compose(settings);
    // The wait makes the other three services ready, and the capture begins only afterwards.
    // Warnings from start-up are thus kept out of the exact count of two below.
    Seconds(4.0);
    engine::log::ScopedLogCapture capture;
    Controller().level_start(1, nullptr);
    Controller().level_failed(1, nullptr, 5, 0, Pilfero::Game::EGameFailedReason::TIME_OUT);
    EXPECT_TRUE(capture.Contains(
        Level::Warning,
        "BaseAnalyticsWrapper -> OnEvent -> name = EngineAnalyticsWrapper event = level_start"));
    EXPECT_TRUE(capture.Contains(
        Level::Warning,
        "BaseAnalyticsWrapper -> OnEvent -> name = EngineAnalyticsWrapper event = level_failed"));
    EXPECT_EQ(capture.Count(Level::Warning), 2u) << "the other three are ready and silent";
    Seconds(1.0);
    EXPECT_TRUE(Lines(Services::EngineAnalyticsService::kFileName).empty());
    // The disabled service must not hold up the rest: both events still reach the attribution log.
    EXPECT_EQ(Lines(Services::AttributionSdk::kFileName).size(), 2u);
}

TEST_F(AnalyticsProvidersTest, PastTheBoundTheOldestWaitingEventsAreDroppedWithAWarning) {
    AnalyticsServiceSettings settings;
    settings.engineEnabled = false;
    Compose(settings);
    Seconds(4.0);
    engine::log::ScopedLogCapture capture;
    const std::size_t extra = 5;
    // The disabled service never becomes ready, so its provider's queue only grows. At a bound of
    // 100 this sends 105 events, and each of the last five pushes out one older event with its own
    // warning.
    for (std::size_t i = 0; i < BaseAnalyticsWrapper::kMaxWaitingEvents + extra; ++i)
        Controller().level_start(static_cast<int>(i), nullptr);
    std::size_t dropped = 0;
    for (const auto& line : capture.Lines())
        if (line.find("name = EngineAnalyticsWrapper dropped = level_start (more than 100 events waiting") !=
            std::string::npos)
            ++dropped;
    EXPECT_EQ(dropped, extra);
}

TEST_F(AnalyticsProvidersTest, AServiceErrorForOneEventStopsNeitherTheOtherServicesNorTheNextEvent) {
    AnalyticsServiceSettings settings;
    // Makes the metrics service refuse one event by name, while it keeps accepting others.
    settings.metrics.failEvents = {"use_trap"};
    Compose(settings);
    Seconds(4.0);
    engine::log::ScopedLogCapture capture;
    Controller().use_trap(Pilfero::Game::EInteractiveItemId::TRAP_STUN_BANANA);
    Controller().level_start(2, nullptr);
    EXPECT_TRUE(capture.Contains(
        Level::Error,
        "MetricsAnalyticsWrapper -> SendEvent -> exception: the metrics service refuses 'use_trap'"));
    const auto metrics = Lines(Services::MetricsSdk::kFileName);
    // Only the refused event is missing here. The error is caught and logged inside the provider,
    // so level_start still follows, and the other services have both events.
    ASSERT_EQ(metrics.size(), 1u);
    EXPECT_EQ(metrics[0]["event"], "level_start");
    EXPECT_EQ(Lines(Services::AttributionSdk::kFileName).size(), 2u);
    EXPECT_EQ(Lines(Services::EngineAnalyticsService::kFileName).size(), 2u);
}

TEST_F(AnalyticsProvidersTest, OnlyTheProvidersWhoseFlagIsSetExist) {
    // The flags must be cleared before Compose, as the providers are created while the context is
    // set up.
    configs->_metrics = false;
    configs->_social = false;
    Compose();
    Controller().level_start(1, nullptr);
    Seconds(4.0);
    EXPECT_TRUE(Lines(Services::MetricsSdk::kFileName).empty());
    // This file is not empty even without the social provider, so the check looks for event lines
    // instead of counting lines.
    for (const auto& line : Lines(Services::SocialSdk::kFileName))
        EXPECT_FALSE(line.contains("app_event"))
            << "the social controller still records activations: " << line;
    EXPECT_EQ(Lines(Services::AttributionSdk::kFileName).size(), 1u);
    EXPECT_EQ(Lines(Services::EngineAnalyticsService::kFileName).size(), 1u);
}

TEST_F(AnalyticsProvidersTest, SequenceNumbersGoOnAcrossRuns) {
    Compose();
    Seconds(4.0);
    Controller().level_start(1, nullptr);
    // Ends the first run in the order the fixture's destructor uses: the container with its users
    // of the services, then the services. The data folder stays, so the second run finds the
    // earlier log.
    context.reset();
    services = {};
    Compose();
    // The new services start out not ready, so the wait is needed again.
    Seconds(4.0);
    Controller().level_start(2, nullptr);
    const auto lines = Lines(Services::EngineAnalyticsService::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    // The numbering continues from the line already in the file; a counter kept only in memory
    // would give 1 again.
    EXPECT_EQ(lines[1]["index"], 2);
}

// Readiness reported on the services' own threads: the waiting events still go out in order, on
// the main thread.
class ThreadedAnalyticsTest : public AnalyticsFixture {};

TEST_F(ThreadedAnalyticsTest, ReadinessFromServiceThreadsSendsTheWaitingEventsInOrder) {
    // Replaced before Compose, because the services take their scheduler when they are made. The
    // frame driver still holds the earlier stepped one, while this one runs on its own threads.
    scheduler = Services::MakeThreadedScheduler("analytics", 3);
    AnalyticsServiceSettings settings;
    // The short delays let the services become ready while events are still being sent, so waiting
    // events and direct ones can meet. That is where the order could go wrong.
    settings.metrics.readyDelay = settings.attribution.readyDelay = 0.05;
    settings.social.readyDelay = settings.engine.readyDelay = 0.05;
    Compose(settings);
    for (int i = 0; i < 20; ++i) {
        Controller().level_start(i, nullptr);
        // Stepping the world runs the main-thread queue, through which news from the service
        // threads gets back to the providers.
        world.Step(1.0f / 60.0f);
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits on real time, because the services' threads do not follow the world's clock. The limit
    // of ten seconds turns a lost event into a failed count instead of an endless loop.
    while (Lines(Services::AttributionSdk::kFileName).size() < 20 &&
           std::chrono::steady_clock::now() < limit) {
        world.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const char* file :
         {Services::AttributionSdk::kFileName, Services::EngineAnalyticsService::kFileName}) {
        const auto lines = Lines(file);
        ASSERT_EQ(lines.size(), 20u) << file;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(lines[i].dump().find("\"level_number\"") != std::string::npos, true)
                << file << " " << i;
    }
    const auto engineLines = Lines(Services::EngineAnalyticsService::kFileName);
    // Each event carries its loop index as the level number, so comparing line i with i shows a
    // lost, repeated or swapped event at once.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(engineLines[i]["event_data"]["level_number"], i);
    // Stops the threads before the fixture's destructor takes down the container and the services
    // they call into.
    scheduler->Shutdown();
}

}  // namespace
}  // namespace Corvane::Analytics::test
