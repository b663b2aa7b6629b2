#pragma once
// The local ad-mediation network: a stand-in for a vendor SDK that behaves like one. It starts
// after a delay once it has a key, answers load requests after a delay (filled at the configured
// rate, otherwise with the configured error codes in turn), puts full-screen ads and a banner on
// the screen (the game draws them from the state below) and reports everything through callbacks
// made by its scheduler: on the scheduler's threads when it is threaded, as real networks do.
//
// The callbacks are process-wide per format; they carry the ad unit id. State is behind one lock;
// no callback is made while it is held, so a callback may call the network again.

#include "engine/core/Color.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Event.hpp"
#include "services/ads/AdNetworkSettings.hpp"
#include "services/ads/BannerPosition.hpp"
#include "services/common/ServiceScheduler.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Services {

enum class AdFormat { Interstitial, Rewarded };
enum class AdUnitState { NotLoaded, Loading, Ready, Showing, LoadFailed };

struct AdReward {
    std::string label;
    int amount = 0;
    /// The network's text form, "coins x 1".
    std::string ToString() const { return label + " x " + std::to_string(amount); }
};

/// One ad unit as the mediation debugger lists it.
struct AdUnitStatus {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    AdUnitState state = AdUnitState::NotLoaded;
    int lastError = 0;  ///< code of the last failed load or display, 0 if none
    int loadRequests = 0;
    int fills = 0;
    int shows = 0;
};

/// The full-screen ad on the screen, if any.
struct FullScreenAdState {
    bool showing = false;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    double rewardSecondsLeft = 0.0;  ///< rewarded: until the reward; 0 once granted
    bool rewardGranted = false;
};

struct BannerState {
    bool created = false;
    bool shown = false;
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
    engine::Color backColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class AdMediationNetwork {
  public:
    struct FullScreenCallbacks {
        engine::Event<const std::string&> onLoaded;
        engine::Event<const std::string&, int> onLoadFailed;
        engine::Event<const std::string&, int> onDisplayFailed;
        engine::Event<const std::string&> onDisplayed;
        engine::Event<const std::string&> onClicked;
        engine::Event<const std::string&> onHidden;
    };
    struct BannerCallbacks {
        engine::Event<const std::string&> onLoaded;
        engine::Event<const std::string&, int> onLoadFailed;
        engine::Event<const std::string&> onExpanded;
        engine::Event<const std::string&> onClicked;
        engine::Event<const std::string&> onCollapsed;
    };

    AdMediationNetwork(AdNetworkSettings settings, std::shared_ptr<ServiceScheduler> scheduler);
    AdMediationNetwork(const AdMediationNetwork&) = delete;
    AdMediationNetwork& operator=(const AdMediationNetwork&) = delete;

    // --- Callbacks ------------------------------------------------------------------------------
    engine::Event<> onSdkInitialized;
    FullScreenCallbacks interstitial;
    FullScreenCallbacks rewarded;
    engine::Event<const std::string&, const AdReward&> onRewardReceived;
    BannerCallbacks banner;

    // --- Operations -----------------------------------------------------------------------------
    /// Kept for the run; never logged or shown.
    void SetSdkKey(std::string key);
    bool HasSdkKey() const;
    /// Without a key the network logs why and never starts.
    void Initialize();
    bool IsInitialized() const;
    void LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
    void LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Interstitial, adUnitId);
    }
    bool IsRewardedAdReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Rewarded, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId) { Show(AdFormat::Interstitial, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) { Show(AdFormat::Rewarded, adUnitId); }
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void ShowMediationDebugger();

    // --- The screen -----------------------------------------------------------------------------
    FullScreenAdState CurrentFullScreenAd() const;
    bool IsFullScreenAdShowing() const;
    BannerState CurrentBanner() const;
    /// The player closed the full-screen ad (its close button).
    void CloseFullScreenAd();
    /// The player tapped the full-screen ad or the banner.
    void ClickFullScreenAd();
    void ClickBanner();
    bool IsMediationDebuggerShown() const;
    void HideMediationDebugger();
    std::vector<AdUnitStatus> Units() const;
    /// The share of loads that fill, from now on (the mediation debugger's slider). [0..1]
    void SetFillRate(double rate);
    double FillRate() const;
    const AdNetworkSettings& Settings() const { return settings_; }
    const ServiceScheduler& Scheduler() const { return *scheduler_; }

  private:
    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId);
    void AnswerLoad(AdFormat format, const std::string& adUnitId);
    void GrantReward(std::uint64_t show);
    FullScreenCallbacks& CallbacksOf(AdFormat format) {
        return format == AdFormat::Interstitial ? interstitial : rewarded;
    }
    AdUnitStatus& UnitLocked(AdFormat format, const std::string& adUnitId);
    void PostDisplayFailed(AdFormat format, const std::string& adUnitId, int code);

    const AdNetworkSettings settings_;
    std::shared_ptr<ServiceScheduler> scheduler_;
    mutable std::mutex mutex_;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::pair<AdFormat, std::string>, AdUnitStatus> units_;
    FullScreenAdState fullScreen_;
    double rewardAt_ = 0.0;
    std::uint64_t showSerial_ = 0;
    BannerState banner_;
    bool debuggerShown_ = false;
    double fillRate_;
    std::mt19937 random_;
    std::size_t failures_ = 0;  // picks the next error code
};

}  // namespace Corvane::Services

template <>
struct engine::EnumNames<Corvane::Services::AdFormat> {
    using E = Corvane::Services::AdFormat;
    static constexpr std::array<std::pair<E, std::string_view>, 2> values{
        {{E::Interstitial, "Interstitial"}, {E::Rewarded, "Rewarded"}}};
};

template <>
struct engine::EnumNames<Corvane::Services::AdUnitState> {
    using E = Corvane::Services::AdUnitState;
    static constexpr std::array<std::pair<E, std::string_view>, 5> values{{{E::NotLoaded, "not loaded"},
                                                                           {E::Loading, "loading"},
                                                                           {E::Ready, "ready"},
                                                                           {E::Showing, "showing"},
                                                                           {E::LoadFailed, "load failed"}}};
};
