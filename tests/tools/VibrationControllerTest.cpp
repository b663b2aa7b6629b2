#include "PrefsFixture.hpp"

#include "project/settings/SettingsController.hpp"
#include "tools/VibrationController.hpp"

namespace Corvane::Tools {
namespace {

class FakeHaptics : public Services::IHaptics {
  public:
    bool supported = true;
    // Keeps the preset numbers in call order, so a test can check both what was played and that
    // nothing else was.
    std::vector<int> played;
    bool IsSupported() const override { return supported; }
    void Play(int preset) override { played.push_back(preset); }
    void Vibrate() override {}
    void InitializePlatform() override {}
    void ReleasePlatform() override {}
};

class VibrationControllerTest : public PrefsFixture {
  protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // Comes after the base SetUp, which opens the preferences; TearDown undoes the two in
        // reverse.
        settings.Initialize();
        vibration.SetHaptics(haptics);
    }
    void TearDown() override {
        settings.LateDispose();
        PrefsFixture::TearDown();
    }
    Project::Settings::SettingsController settings;
    std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
    VibrationController vibration;
};

TEST_F(VibrationControllerTest, PlaysPresetsByNumberOnlyOnceSettingsAreInjected) {
    vibration.Play(EVibrationType::Failure);
    EXPECT_TRUE(haptics->played.empty()) << "off until the settings arrive";
    vibration.Initialize(settings);
    vibration.Play(EVibrationType::Failure);
    vibration.Play(EVibrationType::SoftImpact);
    // Failure maps to 3 and SoftImpact to 8. The Failure requested before the injection is absent,
    // so early requests are dropped, not queued.
    EXPECT_EQ(haptics->played, (std::vector<int>{3, 8}));
}

TEST_F(VibrationControllerTest, SettingOffSilencesEveryPreset) {
    vibration.Initialize(settings);
    settings.SetVibrationEnable(false, true);
    // Walks the enum's own name table, so a preset added there is covered without changing the
    // test.
    for (const auto& [type, name] : engine::EnumNames<EVibrationType>::values) vibration.Play(type);
    EXPECT_TRUE(haptics->played.empty());
    settings.SetVibrationEnable(true, true);
    vibration.Play(EVibrationType::LightImpact);
    // The single entry 4 belongs to LightImpact, so the requests made while vibration was off are
    // not replayed.
    EXPECT_EQ(haptics->played, std::vector<int>{4});
}

TEST_F(VibrationControllerTest, UnsupportedDevicePlaysNothing) {
    haptics->supported = false;
    vibration.Initialize(settings);
    EXPECT_FALSE(vibration.IsSupport());
    vibration.Play(EVibrationType::HeavyImpact);
    EXPECT_TRUE(haptics->played.empty());
}

}  // namespace
}  // namespace Corvane::Tools
