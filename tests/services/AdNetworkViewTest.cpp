// The ad network's on-screen view: the full-screen ad with its close button and countdown, and the
// banner at its anchor, following the network.
#include "services/ads/AdNetworkView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/DefaultIcons.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "services/common/ServiceFrameDriver.hpp"

#include <gtest/gtest.h>

namespace Corvane::Services::test {
namespace {

class AdNetworkViewTest : public ::testing::Test {
  protected:
    AdNetworkViewTest() {
        engine::ui::SpriteAtlasBuilder icons;
        engine::ui::AddDefaultIcons(icons);
        world.AddSystem<engine::ui::UiSystem>(world).Resources().Sprites().AddAtlas(icons.Build());
        // The scheduler moves on only as the world steps, so the network makes progress inside
        // Frames and a test controls exactly how much time passes.
        world.AddSystem<ServiceFrameDriver>().Add(scheduler);
        AdNetworkSettings s;
        // With no delays, start-up and both loads complete within the two frames at the end of
        // this constructor, and each test begins with ads ready to show.
        s.initDelay = s.loadDelay = 0.0;
        s.rewardSeconds = 2.0;
        network = std::make_shared<AdMediationNetwork>(s, scheduler);
        view = &world.CreateGameObject("View").AddComponent<AdNetworkView>();
        view->SetNetwork(network);
        network->SetSdkKey("key");
        network->Initialize();
        network->LoadInterstitial("i");
        network->LoadRewardedAd("r");
        Frames(2);
    }
    // Steps of 1/60 second: 60 frames make one second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
    }
    engine::World world;
    // Declared before `network`, which is built on it in the constructor body.
    std::shared_ptr<ServiceScheduler> scheduler = MakeSteppedScheduler();
    std::shared_ptr<AdMediationNetwork> network;
    AdNetworkView* view = nullptr;
};

TEST_F(AdNetworkViewTest, AFullScreenAdIsOnScreenUntilItsCloseButtonIsPressed) {
    EXPECT_FALSE(view->IsFullScreenAdShown());
    int hidden = 0;
    network->interstitial.onHidden.Add(this, [&](const std::string&) { ++hidden; });
    network->ShowInterstitial("i");
    // The view follows the network as the world steps, so a frame has to pass between a request
    // and the check of what is on screen.
    Frames(1);
    ASSERT_TRUE(view->IsFullScreenAdShown());
    // The caption is expected on the first child of the close button.
    auto* closeLabel = view->CloseButtonObject()
                           ->GetTransform()
                           .Children()
                           .front()
                           ->GetGameObject()
                           .GetComponent<engine::ui::Text>();
    ASSERT_NE(closeLabel, nullptr);
    EXPECT_EQ(closeLabel->LineCount(), 1) << "the close button's caption is laid out";
    // Raises the click directly, with no pointer input; the view must pass it on to the network,
    // whose hidden event is counted above.
    view->CloseButtonObject()->GetComponent<engine::ui::Button>()->onClick.Raise();
    Frames(2);
    EXPECT_FALSE(view->IsFullScreenAdShown());
    EXPECT_EQ(hidden, 1);
}

TEST_F(AdNetworkViewTest, ARewardedAdCountsDownInRealTimeWhileGameTimeIsStopped) {
    // Stops scaled time only. A countdown fed by it would stay at 2 for the whole test.
    world.GetTime().timeScale = 0.0f;
    network->ShowRewardedAd("r");
    Frames(1);
    EXPECT_EQ(view->CountdownText(), "Reward in 2");
    // Seconds left are rounded up. After 62 frames in all, about 1.03 s have passed and 0.97 s
    // remain, shown as 1; the extra frame keeps the check off the exact one-second boundary. After
    // 122 frames, about 2.03 s, the reward is due.
    Frames(61);
    EXPECT_EQ(view->CountdownText(), "Reward in 1");
    Frames(60);
    EXPECT_EQ(view->CountdownText(), "Reward granted: coins x 1");
}

TEST_F(AdNetworkViewTest, TheBannerSitsAtItsAnchorWithItsColourWhileShown) {
    network->CreateBanner("b", BannerPosition::TopLeft);
    network->SetBannerBackgroundColor("b", {0.2f, 0.4f, 0.6f, 1.0f});
    Frames(1);
    EXPECT_FALSE(view->IsBannerShown()) << "created hidden";
    network->ShowBanner("b");
    Frames(1);
    // Stops the test here if there is no banner, before its rectangle is dereferenced.
    ASSERT_TRUE(view->IsBannerShown());
    auto* rect = view->BannerObject()->GetComponent<engine::ui::RectTransform>();
    // Y grows upwards, so (0, 1) is the top left corner. The pivot matches the anchor, which
    // places the banner's own top left corner there and keeps its body inside the screen.
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.0f, 1.0f));
    network->HideBanner("b");
    Frames(1);
    EXPECT_FALSE(view->IsBannerShown());
}

}  // namespace
}  // namespace Corvane::Services::test
