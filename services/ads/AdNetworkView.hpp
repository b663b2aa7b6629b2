#pragma once
// What the local ad network puts on the screen, drawn with the UI canvas on a canvas of its own
// above every game screen: a full-screen ad (a backdrop that takes every touch, the ad card, a
// close button and, for rewarded ads, the countdown to the reward) and the banner at its anchor.
// It follows the network's state each frame and hands the player's taps back to the network; it
// needs nothing of the game's screens. Put it on an object that survives scene loads.

#include "engine/core/Component.hpp"
#include "services/ads/AdMediationNetwork.hpp"

#include <memory>
#include <string>

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Corvane::Services {

class AdNetworkView : public engine::Component {
  public:
    static constexpr int kSortOrder = 32000;

    /// The network to show; builds the canvas on first use.
    void SetNetwork(std::shared_ptr<AdMediationNetwork> network);

    bool IsFullScreenAdShown() const;
    bool IsBannerShown() const;
    /// The countdown's current text ("Reward in 3"), empty when none.
    const std::string& CountdownText() const { return countdownText_; }
    engine::GameObject* CloseButtonObject() const { return closeButton_.Get(); }
    engine::GameObject* BannerObject() const { return banner_.Get(); }

  protected:
    void OnUpdate(float deltaTime) override;

  private:
    void Build();
    void OnClose();
    void OnAdTap();
    void OnBannerTap();
    void PlaceBanner(BannerPosition position);

    std::shared_ptr<AdMediationNetwork> network_;
    engine::Handle<engine::GameObject> canvas_;
    engine::Handle<engine::GameObject> fullScreen_;
    engine::Handle<engine::GameObject> closeButton_;
    engine::Handle<engine::GameObject> banner_;
    engine::Handle<engine::ui::Text> title_;
    engine::Handle<engine::ui::Text> body_;
    engine::Handle<engine::ui::Text> countdown_;
    engine::Handle<engine::ui::Text> bannerText_;
    engine::Handle<engine::ui::Image> bannerImage_;
    engine::Handle<engine::ui::RectTransform> bannerRect_;
    std::string countdownText_;
    int shownSeconds_ = -1;
    bool shownGranted_ = false;
    std::string shownUnit_;
    BannerPosition placedAt_ = BannerPosition::BottomCenter;
    bool placed_ = false;
};

}  // namespace Corvane::Services
