// The services' settings: the data folder's file, command-line overrides, checked reads.
#include "services/common/ServiceSettings.hpp"

#include "TempDir.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

namespace Corvane::Services::test {
namespace {

using Level = engine::log::Level;

// The checked reads take the section, the key, the default and, for numbers, the lowest and
// highest values allowed. The defaults differ from the values expected from the file or the
// overrides, so a read that fell back would be noticed.
TEST(ServiceSettingsTest, OverridesWinOverTheFileAndEveryReadKeepsItsRange) {
    TempDir dir;
    const auto file =
        dir.Write("services.json", R"({"ads": {"fill_rate": 0.25, "load_delay": 3, "threads": 2},
                                                     "analytics": {"engine_enabled": false}})");
    // An override's value is read as JSON where it can be: 0.75 becomes a number and [204,-1] a
    // list, while gems is not JSON and is taken as text. The 0.75 replaces the file's 0.25, and
    // settings without an override keep the file's value.
    const auto settings = ServiceSettings::Load(
        file, {"ads.fill_rate=0.75", "ads.reward_label=gems", "ads.error_codes=[204,-1]"});
    EXPECT_DOUBLE_EQ(settings.Number("ads", "fill_rate", 1.0, 0.0, 1.0), 0.75);
    EXPECT_DOUBLE_EQ(settings.Number("ads", "load_delay", 1.0, 0.0, 60.0), 3.0);
    EXPECT_EQ(settings.Integer("ads", "threads", 1, 1, 8), 2);
    EXPECT_FALSE(settings.Flag("analytics", "engine_enabled", true));
    EXPECT_EQ(settings.Text("ads", "reward_label", "coins"), "gems") << "plain text needs no quotes";
    EXPECT_EQ(settings.Integers("ads", "error_codes", {1}, -10000, 10000), (std::vector<int>{204, -1}));
    EXPECT_DOUBLE_EQ(settings.Number("ads", "init_delay", 1.5, 0.0, 60.0), 1.5)
        << "absent: the reader's default";
}

// One bad value in the file, the read that meets it and the warning it should give. The read also
// checks the returned default itself, since the type of the result differs from case to case.
struct BadValue {
    const char* name;
    const char* json;
    std::function<void(const ServiceSettings&)> read;
    const char* warning;
};

class BadSettingTest : public ::testing::TestWithParam<BadValue> {};

TEST_P(BadSettingTest, IsReportedWithTheFileAndSettingAndGivesTheDefault) {
    TempDir dir;
    const auto file = dir.Write("services.json", GetParam().json);
    const auto settings = ServiceSettings::Load(file, {});
    // The capture starts after Load, so the warning has to come from the read itself.
    engine::log::ScopedLogCapture capture;
    GetParam().read(settings);
    EXPECT_TRUE(capture.Contains(Level::Warning, file.string() + ": " + GetParam().warning))
        << (capture.Lines().empty() ? "no line" : capture.Lines().front());
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadSettingTest,
    ::testing::Values(
        BadValue{"OutOfRange", R"({"ads": {"fill_rate": 2}})",
                 [](const ServiceSettings& s) {
                     // The 2 is above the allowed 1, so the default is returned. Here the default
                     // equals the upper limit; the warning ends with the value used.
                     EXPECT_DOUBLE_EQ(s.Number("ads", "fill_rate", 1.0, 0.0, 1.0), 1.0);
                 },
                 "ads.fill_rate must be a number from 0 to 1 (it is 2); using 1.0"},
        BadValue{"WrongType", R"({"ads": {"threads": "many"}})",
                 [](const ServiceSettings& s) { EXPECT_EQ(s.Integer("ads", "threads", 2, 1, 8), 2); },
                 R"(ads.threads must be a whole number from 1 to 8 (it is "many"); using 2)"},
        BadValue{"NotAFlag", R"({"analytics": {"engine_enabled": "yes"}})",
                 [](const ServiceSettings& s) { EXPECT_TRUE(s.Flag("analytics", "engine_enabled", true)); },
                 "analytics.engine_enabled must be true or false"},
        BadValue{"EmptyCodeList", R"({"ads": {"error_codes": []}})",
                 [](const ServiceSettings& s) {
                     // An empty list is well-formed JSON but is treated as a bad value, so the
                     // caller's {204} is used.
                     EXPECT_EQ(s.Integers("ads", "error_codes", {204}, -9, 9999), std::vector<int>{204});
                 },
                 "ads.error_codes must be a non-empty array"}),
    [](const auto& info) { return info.param.name; });

TEST(ServiceSettingsTest, AFileThatIsNotAnObjectOfSectionsIsIgnoredWithAWarning) {
    TempDir dir;
    engine::log::ScopedLogCapture capture;
    auto settings = ServiceSettings::Load(dir.Write("services.json", "[1, 2"), {});
    EXPECT_TRUE(capture.Contains(Level::Warning, "services.json: not a JSON object"));
    // Faults are handled one by one: the ads section is dropped because it is a number, and the
    // override because its name has no section, yet analytics.x from the same file is still there.
    settings = ServiceSettings::Load(dir.Write("services.json", R"({"ads": 3, "analytics": {"x": 1}})"),
                                     {"nodot=1"});
    EXPECT_TRUE(capture.Contains(Level::Warning, "services.json: /ads must be an object of settings"));
    EXPECT_TRUE(capture.Contains(Level::Warning, "--service nodot: expected section.key=value"));
    EXPECT_TRUE(settings.Has("analytics", "x"));
}

TEST(ServiceSettingsTest, ASecretNeverReachesALogLine) {
    // Created before anything is loaded, so the final loop sees the lines from loading, from the
    // reads and from the report.
    engine::log::ScopedLogCapture capture;
    const auto settings = ServiceSettings::Load("/nonexistent/services.json",
                                                {"ads.sdk_key=s3cr3t-value", "ads.sdk_kee=s3cr3t-value"});
    EXPECT_EQ(settings.Secret("ads", "sdk_key"), "s3cr3t-value");
    ServiceSettings numeric;
    // A key given as a number is of the wrong type, and the usual warning would quote the value.
    // For a secret, the message says instead that the value is not shown.
    numeric.Set("ads", "sdk_key", 123456789, "services.json");
    EXPECT_EQ(numeric.Secret("ads", "sdk_key"), "");
    // This has to follow the reads: ads.sdk_key has been read by now, so the misspelt name is the
    // one left to report.
    settings.ReportUnread();  // the misspelt key is reported by name only
    EXPECT_TRUE(capture.Contains(Level::Warning, "--service: ads.sdk_kee is not a setting of any service"));
    EXPECT_TRUE(capture.Contains(Level::Warning, "ads.sdk_key must be a text (its value is not shown)"));
    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("123456789"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Corvane::Services::test
