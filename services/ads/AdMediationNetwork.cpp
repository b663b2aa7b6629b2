/*
 * Simulates an ad network: timed initialization, loads that fill or fail by a random draw, one
 * full-screen ad at a time with an optional reward, and a banner. A unit goes from Load to
 * Loading, then to Ready or LoadFailed; Show takes a Ready unit to Showing, and closing returns it
 * to NotLoaded. Methods change state under mutex_, release it, and only then post or raise events,
 * because the mutex is not recursive and handlers may call back in.
 */
#include "services/ads/AdMediationNetwork.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>

namespace Corvane::Services {

// The fill rate is copied out because it can change at run time while settings_ is const. The
// fixed seed makes the sequence of draws repeatable.
AdMediationNetwork::AdMediationNetwork(AdNetworkSettings settings,
                                       std::shared_ptr<ServiceScheduler> scheduler)
    : settings_(std::move(settings)),
      scheduler_(std::move(scheduler)),
      fillRate_(settings_.fillRate),
      random_(settings_.seed) {}

void AdMediationNetwork::SetSdkKey(std::string key) {
    std::lock_guard guard(mutex_);
    sdkKey_ = std::move(key);
}

bool AdMediationNetwork::HasSdkKey() const {
    std::lock_guard guard(mutex_);
    return !sdkKey_.empty();
}

// A refused start leaves initializing_ false, so calling again after SetSdkKey works. Once
// accepted, the flag stays set and further calls do nothing.
void AdMediationNetwork::Initialize() {
    {
        std::lock_guard guard(mutex_);
        if (initializing_ || initialized_) return;
        if (sdkKey_.empty()) {
            // An installation without a key plays on without ads: a refused start, not a fault.
            engine::log::Warning(
                "AdMediationNetwork", "Initialize",
                "no SDK key is set (ads.sdk_key in services.json, or --service ads.sdk_key=...); "
                "the network does not start");
            return;
        }
        initializing_ = true;
    }
    scheduler_->Post(settings_.initDelay, [this] {
        {
            std::lock_guard guard(mutex_);
            initialized_ = true;
        }
        // FillRate locks mutex_ itself, so the block above has to end first.
        engine::log::Info("AdMediationNetwork", "Initialize", "started; fill rate {}", FillRate());
        onSdkInitialized.Raise();
    });
}

bool AdMediationNetwork::IsInitialized() const {
    std::lock_guard guard(mutex_);
    return initialized_;
}

// The caller must hold mutex_. An unknown unit is added as NotLoaded; the returned reference stays
// valid when others are added, as std::map does not move its nodes.
AdUnitStatus& AdMediationNetwork::UnitLocked(AdFormat format, const std::string& adUnitId) {
    AdUnitStatus& unit = units_[{format, adUnitId}];
    unit.format = format;
    unit.adUnitId = adUnitId;
    return unit;
}

void AdMediationNetwork::Load(AdFormat format, const std::string& adUnitId) {
    {
        std::lock_guard guard(mutex_);
        AdUnitStatus& unit = UnitLocked(format, adUnitId);
        // A unit that is loading, loaded or on screen has nothing to load.
        if (unit.state == AdUnitState::Loading || unit.state == AdUnitState::Ready ||
            unit.state == AdUnitState::Showing)
            return;
        // Marking the unit before posting makes a second Load during the delay return early, so
        // one request gets one answer.
        unit.state = AdUnitState::Loading;
        ++unit.loadRequests;
    }
    scheduler_->Post(settings_.loadDelay, [this, format, adUnitId] { AnswerLoad(format, adUnitId); });
}

void AdMediationNetwork::AnswerLoad(AdFormat format, const std::string& adUnitId) {
    int code = 0;
    {
        std::lock_guard guard(mutex_);
        AdUnitStatus& unit = UnitLocked(format, adUnitId);
        if (unit.state != AdUnitState::Loading) return;
        // The draw comes from [0, 1), so a rate of 0 fills nothing and 0.25 fills about one load
        // in four. Before initialization no draw is made and the load fails.
        const bool filled =
            initialized_ && std::uniform_real_distribution<double>(0.0, 1.0)(random_) < fillRate_;
        if (filled) {
            unit.state = AdUnitState::Ready;
            ++unit.fills;
        } else {
            // Codes rotate across all units: with two configured, failures get the first, the
            // second, then the first again. Failures before initialization do not advance the
            // rotation.
            code = !initialized_ ? AdNetworkCodes::kInternalError
                                 : settings_.errorCodes[failures_++ % settings_.errorCodes.size()];
            unit.state = AdUnitState::LoadFailed;
            unit.lastError = code;
        }
    }
    if (code == 0)
        CallbacksOf(format).onLoaded.Raise(adUnitId);
    else
        CallbacksOf(format).onLoadFailed.Raise(adUnitId, code);
}

bool AdMediationNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    std::lock_guard guard(mutex_);
    // Uses find rather than UnitLocked so that asking about an unknown unit does not add it to the
    // list.
    const auto it = units_.find({format, adUnitId});
    return initialized_ && it != units_.end() && it->second.state == AdUnitState::Ready;
}

void AdMediationNetwork::PostDisplayFailed(AdFormat format, const std::string& adUnitId, int code) {
    scheduler_->Post(
        0.0, [this, format, adUnitId, code] { CallbacksOf(format).onDisplayFailed.Raise(adUnitId, code); });
}

// Refusals are checked in order: another ad on screen, unit not ready, then the random display
// failure. Only the last uses up the loaded ad; after the first two the unit keeps its state.
void AdMediationNetwork::Show(AdFormat format, const std::string& adUnitId) {
    std::uint64_t show = 0;
    int code = 0;
    {
        std::lock_guard guard(mutex_);
        AdUnitStatus& unit = UnitLocked(format, adUnitId);
        if (fullScreen_.showing) {
            code = AdNetworkCodes::kInternalError;  // one full-screen ad at a time
        } else if (!initialized_ || unit.state != AdUnitState::Ready) {
            code = AdNetworkCodes::kNotLoaded;
        } else if (std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.displayFailRate) {
            code = AdNetworkCodes::kInternalError;
            unit.state = AdUnitState::NotLoaded;  // the ad is spent
        }
        if (code != 0) {
            unit.lastError = code;
        } else {
            unit.state = AdUnitState::Showing;
            ++unit.shows;
            // The serial names this one showing, so a reward timer can tell whether its own ad is
            // still up.
            show = ++showSerial_;
            fullScreen_ = {true, format, adUnitId,
                           format == AdFormat::Rewarded ? settings_.rewardSeconds : 0.0, false};
            rewardAt_ = scheduler_->Now() + settings_.rewardSeconds;
        }
    }
    if (code != 0) {
        PostDisplayFailed(format, adUnitId, code);
        return;
    }
    scheduler_->Post(0.0, [this, format, adUnitId] { CallbacksOf(format).onDisplayed.Raise(adUnitId); });
    if (format == AdFormat::Rewarded)
        scheduler_->Post(settings_.rewardSeconds, [this, show] { GrantReward(show); });
}

void AdMediationNetwork::GrantReward(std::uint64_t show) {
    std::string adUnitId;
    {
        // Timers are not cancelled on close. If show 4 is closed and show 5 starts, the timer of 4
        // finds serial 5 and stops here.
        std::lock_guard guard(mutex_);
        // Closed early, or another ad since: no reward.
        if (show != showSerial_ || !fullScreen_.showing || fullScreen_.rewardGranted) return;
        fullScreen_.rewardGranted = true;
        adUnitId = fullScreen_.adUnitId;
    }
    onRewardReceived.Raise(adUnitId, AdReward{settings_.rewardLabel, settings_.rewardAmount});
}

FullScreenAdState AdMediationNetwork::CurrentFullScreenAd() const {
    std::lock_guard guard(mutex_);
    FullScreenAdState state = fullScreen_;
    // The countdown is worked out on each read: a reward due at 12.0 with the clock at 9.5 gives
    // 2.5. The clamp covers the moment when the time has passed but GrantReward has not yet run.
    if (state.showing && state.format == AdFormat::Rewarded && !state.rewardGranted)
        state.rewardSecondsLeft = std::max(0.0, rewardAt_ - scheduler_->Now());
    else
        state.rewardSecondsLeft = 0.0;
    return state;
}

bool AdMediationNetwork::IsFullScreenAdShowing() const {
    std::lock_guard guard(mutex_);
    return fullScreen_.showing;
}

void AdMediationNetwork::CloseFullScreenAd() {
    AdFormat format{};
    std::string adUnitId;
    {
        std::lock_guard guard(mutex_);
        if (!fullScreen_.showing) return;
        format = fullScreen_.format;
        adUnitId = fullScreen_.adUnitId;
        // The ad is spent, so the unit needs a new Load before it can show again. Clearing
        // fullScreen_ also makes a pending reward timer give nothing.
        UnitLocked(format, adUnitId).state = AdUnitState::NotLoaded;
        fullScreen_ = {};
    }
    scheduler_->Post(0.0, [this, format, adUnitId] { CallbacksOf(format).onHidden.Raise(adUnitId); });
}

void AdMediationNetwork::ClickFullScreenAd() {
    // Works on a copy, so the click still reports the right unit if the ad closes before the event
    // goes out.
    FullScreenAdState state = CurrentFullScreenAd();
    if (!state.showing) return;
    scheduler_->Post(0.0, [this, state] { CallbacksOf(state.format).onClicked.Raise(state.adUnitId); });
}

// Replaces the current banner and leaves it hidden until ShowBanner; the background colour carries
// over. Success is decided by whether the network is initialized now, not when the delayed answer
// goes out.
void AdMediationNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    bool ready = false;
    {
        std::lock_guard guard(mutex_);
        banner_.created = true;
        banner_.shown = false;
        banner_.adUnitId = adUnitId;
        banner_.position = position;
        ready = initialized_;
    }
    scheduler_->Post(settings_.loadDelay, [this, adUnitId, ready] {
        if (ready)
            banner.onLoaded.Raise(adUnitId);
        else
            banner.onLoadFailed.Raise(adUnitId, AdNetworkCodes::kInternalError);
    });
}

// Like ShowBanner and HideBanner, ignores an id that is not the current banner's.
void AdMediationNetwork::SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color) {
    std::lock_guard guard(mutex_);
    if (banner_.created && banner_.adUnitId == adUnitId) banner_.backColor = color;
}

void AdMediationNetwork::ShowBanner(const std::string& adUnitId) {
    std::lock_guard guard(mutex_);
    if (banner_.created && banner_.adUnitId == adUnitId) banner_.shown = true;
}

void AdMediationNetwork::HideBanner(const std::string& adUnitId) {
    std::lock_guard guard(mutex_);
    if (banner_.created && banner_.adUnitId == adUnitId) banner_.shown = false;
}

BannerState AdMediationNetwork::CurrentBanner() const {
    std::lock_guard guard(mutex_);
    return banner_;
}

void AdMediationNetwork::ClickBanner() {
    const BannerState state = CurrentBanner();
    if (!state.shown) return;
    // One task raises all three events, which keeps their order even when the scheduler is
    // threaded.
    scheduler_->Post(0.0, [this, id = state.adUnitId] {
        banner.onClicked.Raise(id);
        banner.onExpanded.Raise(id);
        banner.onCollapsed.Raise(id);
    });
}

void AdMediationNetwork::ShowMediationDebugger() {
    std::lock_guard guard(mutex_);
    debuggerShown_ = true;
}

bool AdMediationNetwork::IsMediationDebuggerShown() const {
    std::lock_guard guard(mutex_);
    return debuggerShown_;
}

void AdMediationNetwork::HideMediationDebugger() {
    std::lock_guard guard(mutex_);
    debuggerShown_ = false;
}

// Returns copies, ordered by format and then id because that pair is the map's key.
std::vector<AdUnitStatus> AdMediationNetwork::Units() const {
    std::lock_guard guard(mutex_);
    std::vector<AdUnitStatus> out;
    out.reserve(units_.size());
    for (const auto& [key, unit] : units_) out.push_back(unit);
    return out;
}

void AdMediationNetwork::SetFillRate(double rate) {
    std::lock_guard guard(mutex_);
    // A rate of 1.4 becomes 1.0. Loads still waiting use the new rate too, as the draw happens
    // when they are answered.
    fillRate_ = std::clamp(rate, 0.0, 1.0);
}

double AdMediationNetwork::FillRate() const {
    std::lock_guard guard(mutex_);
    return fillRate_;
}

}  // namespace Corvane::Services
