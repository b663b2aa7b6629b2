// The local remote-settings service: checked documents, values kept across runs, loopback only.
#include "services/remote_settings/RemoteSettingsService.hpp"

#include "LoopbackServer.hpp"
#include "TempDir.hpp"
#include "engine/log/LogCapture.hpp"
#include "services/remote_settings/LoopbackHttp.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace Corvane::Services::test {
namespace {

using Level = engine::log::Level;

// One rule of each type, and two whole-number rules with different ranges. Both ends of a range
// are allowed: volume may be exactly 0 or 1. The Boolean and Text rules give no range.
RemoteSettingsSchema TestSchema() {
    using Rule = RemoteSettingRule;
    return {Rule{"cooldown_interstitial", Rule::Type::Integer, 0, 86400},
            Rule{"start_show_interstitial", Rule::Type::Integer, 0, 100000},
            Rule{"volume", Rule::Type::Number, 0, 1}, Rule{"promo", Rule::Type::Boolean},
            Rule{"motd", Rule::Type::Text}};
}

// One document and the outcome expected for it. The name becomes the end of the test's name, so it
// must be unique and hold only characters that GoogleTest allows there.
struct CheckCase {
    const char* name;
    const char* text;
    const char* expectedError;  // empty: accepted
};

class CheckSettingsTest : public ::testing::TestWithParam<CheckCase> {};

// The first error is compared as a whole, so a change to the wording, the source name or the key's
// path in CheckSettings has to be made in the table too.
TEST_P(CheckSettingsTest, NamesTheSourceAndKeyOfEveryFault) {
    const SettingsCheck check = CheckSettings(GetParam().text, "remote_settings.json", TestSchema());
    const std::string expected = GetParam().expectedError;
    if (expected.empty()) {
        // The first error is read only if there is one, since front() on an empty vector is
        // undefined.
        EXPECT_TRUE(check.Accepted()) << (check.errors.empty() ? "" : check.errors.front());
        return;
    }
    ASSERT_FALSE(check.Accepted());
    EXPECT_EQ(check.errors.front(), expected);
    EXPECT_TRUE(check.values.empty()) << "a refused document gives no values at all";
}

// The good cases include both ends of a range, 0 and 100000. The bad ones fail either on one key,
// which the message names by its path, such as /volume, or on the document as a whole, where no
// key is named. The text "30" is refused for a whole number, and so is 1 for a Boolean: nothing is
// converted.
INSTANTIATE_TEST_SUITE_P(
    Documents, CheckSettingsTest,
    ::testing::Values(
        CheckCase{"AllGood", R"({"cooldown_interstitial": 30, "volume": 0.5, "promo": true, "motd": "hi"})",
                  ""},
        CheckCase{"EdgesOfTheRange", R"({"cooldown_interstitial": 0, "start_show_interstitial": 100000})",
                  ""},
        CheckCase{
            "WrongType", R"({"cooldown_interstitial": "30"})",
            R"(remote_settings.json: /cooldown_interstitial: must be a whole number from 0 to 86400 (it is "30"))"},
        CheckCase{"FractionForAWholeNumber", R"({"cooldown_interstitial": 2.5})",
                  "remote_settings.json: /cooldown_interstitial: must be a whole number from 0 to 86400 (it "
                  "is 2.5)"},
        CheckCase{"BelowTheRange", R"({"start_show_interstitial": -1})",
                  "remote_settings.json: /start_show_interstitial: must be a whole number from 0 to 100000 "
                  "(it is -1)"},
        CheckCase{"AboveTheRange", R"({"volume": 1.5})",
                  "remote_settings.json: /volume: must be a number from 0 to 1 (it is 1.5)"},
        CheckCase{"NotABoolean", R"({"promo": 1})",
                  "remote_settings.json: /promo: must be true or false (it is 1)"},
        CheckCase{"NotJson", "{cooldown", "remote_settings.json: not valid JSON"},
        CheckCase{"NotAnObject", "[1, 2]", "remote_settings.json: must be a JSON object of settings"}),
    [](const auto& info) { return info.param.name; });

// A key without a rule is listed in unknownKeys and kept out of the values, while the known key
// beside it is still accepted. This differs from a known key with a bad value, which refuses the
// whole document.
TEST(CheckSettingsTest, UnknownKeysAreLeftOutButDoNotSpoilTheDocument) {
    const SettingsCheck check =
        CheckSettings(R"({"cooldown_interstitial": 5, "colour": "red"})", "f", TestSchema());
    EXPECT_TRUE(check.Accepted());
    EXPECT_EQ(check.unknownKeys, std::vector<std::string>{"colour"});
    EXPECT_EQ(check.values.dump(), R"({"cooldown_interstitial":5})");
}

// The document and the kept values live in a folder that lasts for the whole test, so a second
// service built over it stands for a later run of the app.
class RemoteSettingsServiceTest : public ::testing::Test {
  protected:
    // Both file names come from the service's own constants, so a test that writes to the folder
    // by those names writes what the service reads. A test that passes no address gets its
    // settings from the file.
    RemoteSettingsService::Options Options(std::string url = {}) const {
        RemoteSettingsService::Options o;
        o.file = dir.Path() / RemoteSettingsService::kDocumentName;
        o.cacheFile = dir.Path() / RemoteSettingsService::kCacheName;
        o.url = std::move(url);
        o.fetchDelay = 0.5;
        return o;
    }
    /// One app run: a new service over the same data folder fetches once.
    std::optional<ConfigOrigin> Run(RemoteSettingsService& service) {
        // Stays empty until the service reports, which lets the caller tell a fetch that never
        // completed from one that completed with any origin.
        std::optional<ConfigOrigin> origin;
        service.onFetchCompleted.Add(this, [&](const ConfigResponse& r) { origin = r.requestOrigin; });
        service.FetchConfigs({}, {});
        // The delay is 0.5 s: at 0.4 s nothing may have been reported, and the next 0.1 s makes
        // the fetch due.
        scheduler->Advance(0.4);
        EXPECT_FALSE(origin) << "the fetch waits its delay";
        scheduler->Advance(0.1);
        // The handler writes to a local variable of this method, so it has to be removed before
        // the return. A later fetch would otherwise write to a variable that is gone.
        service.onFetchCompleted.Remove(this);
        return origin;
    }

    TempDir dir;
    // Tasks run inside Advance on the test's own thread, so a result can be checked as soon as
    // Advance returns.
    std::shared_ptr<ServiceScheduler> scheduler = MakeSteppedScheduler();
};

TEST_F(RemoteSettingsServiceTest, AFirstRunWithoutADocumentFallsBackToTheReadersDefaults) {
    engine::log::ScopedLogCapture capture;
    RemoteSettingsService service(Options(), TestSchema(), scheduler);
    EXPECT_EQ(Run(service), ConfigOrigin::Default);
    // Reading the same key with 0 and then with 7 shows that the answer is the caller's own
    // default and not a stored value.
    EXPECT_EQ(service.GetInt("cooldown_interstitial", 0), 0);
    EXPECT_EQ(service.GetInt("cooldown_interstitial", 7), 7);
    EXPECT_TRUE(capture.Contains(Level::Warning, "remote_settings.json: no settings document there"));
    EXPECT_TRUE(capture.Contains(Level::Warning, "refused; falling back to the shipped defaults"));
}

TEST_F(RemoteSettingsServiceTest, GoodValuesAreKeptForLaterRunsThatCannotFetch) {
    dir.Write(RemoteSettingsService::kDocumentName,
              R"({"cooldown_interstitial": 30, "volume": 0.25, "promo": true, "motd": "hello"})");
    {
        // The inner scope destroys the first service before the document is replaced, so the
        // second one can learn the old values only from the folder.
        RemoteSettingsService first(Options(), TestSchema(), scheduler);
        EXPECT_EQ(first.GetInt("cooldown_interstitial", 0), 0) << "nothing is held before the first fetch";
        EXPECT_EQ(Run(first), ConfigOrigin::Remote);
        EXPECT_EQ(first.GetInt("cooldown_interstitial", 0), 30);
        EXPECT_FLOAT_EQ(first.GetFloat("volume", 0.0f), 0.25f);
        EXPECT_TRUE(first.GetBool("promo", false));
        EXPECT_EQ(first.GetString("motd", ""), "hello");
        // GetJson gives the value as JSON text, so a string comes back with its quotes, while
        // GetString gives it bare.
        EXPECT_EQ(first.GetJson("motd", ""), "\"hello\"");
        EXPECT_EQ(first.GetString("cooldown_interstitial", "none"), "none")
            << "a read of another type: the default";
    }
    // The next run finds a broken document: the kept values stay, before and after its fetch.
    dir.Write(RemoteSettingsService::kDocumentName, R"({"cooldown_interstitial": "soon"})");
    engine::log::ScopedLogCapture capture;
    RemoteSettingsService second(Options(), TestSchema(), scheduler);
    // The value is there before any fetch, unlike the first service's at the same point, so it was
    // loaded from the kept file. The refused document must not disturb it: the 30 is still there
    // after the fetch, whose origin is then Cached.
    EXPECT_EQ(second.GetInt("cooldown_interstitial", 0), 30);
    EXPECT_EQ(Run(second), ConfigOrigin::Cached);
    EXPECT_EQ(second.GetInt("cooldown_interstitial", 0), 30);
    EXPECT_TRUE(capture.Contains(Level::Warning, "/cooldown_interstitial: must be a whole number"));
    EXPECT_TRUE(capture.Contains(Level::Warning, "refused; the values kept from the last good fetch stay"));
}

TEST_F(RemoteSettingsServiceTest, ACorruptKeptFileIsReportedAndIgnored) {
    dir.Write(RemoteSettingsService::kCacheName, "{\"cooldown_interstitial\": ");
    // The capture starts before the service is built, so it also catches a warning given while the
    // kept file is being loaded.
    engine::log::ScopedLogCapture capture;
    RemoteSettingsService service(Options(), TestSchema(), scheduler);
    // The kept file breaks off in the middle and no document was written either, so neither source
    // has values and the origin is Default, not Cached.
    EXPECT_EQ(Run(service), ConfigOrigin::Default);
    EXPECT_TRUE(capture.Contains(Level::Warning, "remote_settings.cache.json: not valid JSON"));
}

TEST_F(RemoteSettingsServiceTest, ALoopbackAddressServesTheDocument) {
    // No document is written to the folder, so the 12 read below can have come only from the
    // server.
    LoopbackServer server(LoopbackServer::Ok(R"({"cooldown_interstitial": 12})"));
    RemoteSettingsService service(Options(server.Url()), TestSchema(), scheduler);
    EXPECT_EQ(Run(service), ConfigOrigin::Remote);
    EXPECT_EQ(service.GetInt("cooldown_interstitial", 0), 12);
    // One run makes one request, with no second try.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(RemoteSettingsServiceTest, AServerThatAnswersBadlyCountsAsNoFetch) {
    // The server is reached but its status is not a success, and nothing was kept earlier, so the
    // run ends with the defaults, as it does when there is no document.
    LoopbackServer server("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    engine::log::ScopedLogCapture capture;
    RemoteSettingsService service(Options(server.Url()), TestSchema(), scheduler);
    EXPECT_EQ(Run(service), ConfigOrigin::Default);
    EXPECT_TRUE(capture.Contains(Level::Warning, server.Url() + ": the server answered 404"));
}

// The error is a fragment to be found anywhere in the message, so the rest of the wording may
// change without touching the table.
struct UrlCase {
    const char* url;
    const char* error;  // empty: accepted
};

class LoopbackUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(LoopbackUrlTest, OnlyLoopbackHttpAddressesAreAccepted) {
    std::string error;
    const auto parsed = ParseLoopbackUrl(GetParam().url, error);
    if (std::string(GetParam().error).empty()) {
        EXPECT_TRUE(parsed) << error;
    } else {
        EXPECT_FALSE(parsed);
        EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, LoopbackUrlTest,
    ::testing::Values(UrlCase{"http://127.0.0.1:8080/settings.json", ""}, UrlCase{"http://127.3.4.5/", ""},
                      UrlCase{"http://localhost:9000", ""}, UrlCase{"http://[::1]:9000/s", ""},
                      UrlCase{"http://example.com/settings.json", "only loopback addresses"},
                      UrlCase{"http://10.0.0.1/", "only loopback addresses"},
                      UrlCase{"http://127.0.0.1.example.com/", "only loopback addresses"},
                      UrlCase{"http://user@127.0.0.1/", "user name"},
                      UrlCase{"https://127.0.0.1/", "only http://"},
                      UrlCase{"file:///etc/passwd", "only http://"},
                      UrlCase{"http://127.0.0.1:99999/", "port"}));

TEST(RemoteSettingsOptionsTest, ANonLoopbackAddressIsRefusedAndTheFileReadInstead) {
    ServiceSettings settings;
    // This is a private network address, but it still belongs to another machine, so it is refused
    // like a public one. The url option is left empty and the document's path in the data folder
    // is set as usual.
    settings.Set("remote_settings", "url", "http://192.168.1.20/settings.json");
    engine::log::ScopedLogCapture capture;
    const auto options = RemoteSettingsService::Options::Read(settings, "/data");
    EXPECT_TRUE(options.url.empty());
    EXPECT_EQ(options.file, std::filesystem::path("/data/remote_settings.json"));
    EXPECT_TRUE(capture.Contains(Level::Warning, "remote_settings.url: only loopback addresses are allowed"));
}

}  // namespace
}  // namespace Corvane::Services::test
