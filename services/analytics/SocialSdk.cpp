/*
 * Writes app events and activations straight to a log file, with no buffer between. Init stores
 * the hide handler and posts one delayed task that sets initialized_ and then calls onComplete.
 * Until that task has run, ActivateApp does nothing and LogAppEvent throws.
 */
#include "services/analytics/SocialSdk.hpp"

#include <algorithm>

namespace Corvane::Services {

SocialSdk::SocialSdk(AnalyticsServiceSettings::Service settings, std::filesystem::path file,
                     std::shared_ptr<ServiceScheduler> scheduler)
    : settings_(std::move(settings)), scheduler_(std::move(scheduler)), log_(std::move(file), "log_id") {}

void SocialSdk::Init(std::function<void()> onComplete, std::function<void(bool)> onHide) {
    {
        std::lock_guard guard(mutex_);
        onHide_ = std::move(onHide);
    }
    // exchange returns the old value, so of several callers just one posts the task; a repeated
    // call still replaces the hide handler above.
    if (initializing_.exchange(true)) return;
    scheduler_->Post(settings_.readyDelay, [this, onComplete = std::move(onComplete)] {
        // Set first, so onComplete can already log events.
        initialized_ = true;
        if (onComplete) onComplete();
    });
}

void SocialSdk::ActivateApp() {
    if (!initialized_) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["app_activation"] = true;
    log_.Write(std::move(line));
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const EventParameters* parameters) {
    if (std::find(settings_.failEvents.begin(), settings_.failEvents.end(), name) !=
        settings_.failEvents.end())
        throw ServiceError("the social service refuses '" + name + "'");
    if (!initialized_) throw ServiceError("the social service is not initialized");
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["app_event"] = name;
    line["value_to_sum"] = valueToSum ? nlohmann::ordered_json(*valueToSum) : nlohmann::ordered_json(nullptr);
    line["parameters"] = parameters != nullptr ? ToJson(*parameters) : nlohmann::ordered_json(nullptr);
    log_.Write(std::move(line));
}

void SocialSdk::SetGameViewShown(bool shown) {
    std::function<void(bool)> onHide;
    {
        std::lock_guard guard(mutex_);
        // Copied so that the handler runs without mutex_ held and may call Init itself.
        onHide = onHide_;
    }
    if (onHide) onHide(shown);
}

}  // namespace Corvane::Services
