/*
 * Keeps a test in control of both directions: public flags decide what the adapter answers, and
 * the base class's report methods are made callable to play the network's part. The two sides are
 * not linked. A report changes no flag, and an accepted show leads to no report, so a test has to
 * set and send what it needs.
 */
#pragma once
// An ads adapter that the test drives: it answers readiness and show requests as told and reports
// whatever the test makes it report, from any thread.

#include "ads/model/BaseAdsWrapper.hpp"

#include <atomic>

namespace Corvane::Ads::test {

class FakeAdsWrapper : public BaseAdsWrapper {
  public:
    // The defaults describe an adapter with ads ready and shows accepted, so tests set only what
    // differs.
    std::atomic<bool> interstitialReady{true};
    std::atomic<bool> rewardedReady{true};
    std::atomic<bool> acceptShows{true};
    std::atomic<bool> fullScreenShowing{false};
    std::atomic<int> interstitialShows{0};
    std::atomic<int> rewardedShows{0};
    bool bannerShowing = false;

    void BecomeInitialized() { OnInitialized(); }

    bool IsInterstitialReady(EAdPlacement) override { return interstitialReady; }
    bool ShowInterstitial(EAdPlacement) override {
        // Counted before the answer, so refused requests are included.
        ++interstitialShows;
        return acceptShows;
    }
    bool IsRewardedAdReady(EAdPlacement) override { return rewardedReady; }
    bool ShowRewardedAd(EAdPlacement) override {
        ++rewardedShows;
        return acceptShows;
    }
    bool IsBannerAdShowing() override { return bannerShowing; }
    // Assigns within the condition: a hidden banner is marked as shown and gives true, one already
    // showing gives false.
    bool ShowBannerAd() override { return !bannerShowing && (bannerShowing = true); }
    // The reverse: the assigned false is negated, so hiding a visible banner gives true.
    bool HideBannerAd() override { return bannerShowing && !(bannerShowing = false); }
    bool IsFullScreenAdShowing() override { return fullScreenShowing; }

    // What the network would report, made public for the test.
    using BaseAdsWrapper::OnInterstitialClicked;
    using BaseAdsWrapper::OnInterstitialClosed;
    using BaseAdsWrapper::OnInterstitialDisplayed;
    using BaseAdsWrapper::OnInterstitialDisplayFailed;
    using BaseAdsWrapper::OnInterstitialLoaded;
    using BaseAdsWrapper::OnInterstitialLoadFailed;
    using BaseAdsWrapper::OnRewardedClicked;
    using BaseAdsWrapper::OnRewardedClosed;
    using BaseAdsWrapper::OnRewardedCompleted;
    using BaseAdsWrapper::OnRewardedDisplayed;
    using BaseAdsWrapper::OnRewardedDisplayFailed;
    using BaseAdsWrapper::OnRewardedLoaded;
    using BaseAdsWrapper::OnRewardedLoadFailed;

  protected:
    std::string_view Name() const override { return "FakeAdsWrapper"; }
};

}  // namespace Corvane::Ads::test
