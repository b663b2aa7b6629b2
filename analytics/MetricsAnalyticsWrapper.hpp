#pragma once
// The provider over the product-analytics (metrics) service. Ready when the service activates;
// level_start and level_complete are sent on at once, other events with the service's batching.

#include "analytics/BaseAnalyticsWrapper.hpp"
#include "services/analytics/MetricsSdk.hpp"

#include <functional>
#include <map>
#include <string>

namespace Corvane::Analytics {

class MetricsAnalyticsWrapper : public BaseAnalyticsWrapper {
  public:
    using Injects =
        engine::di::Concat<BaseAnalyticsWrapper::Injects, engine::di::Inject<Services::MetricsSdk>>;
    using CustomAction =
        std::function<void(Services::MetricsSdk&, const std::string&, const Services::EventParameters*)>;

    /// Start-up: listens for the activation (ready at once if already active), then starts the service.
    void Initialize() override;

  protected:
    friend struct engine::di::Access;
    using BaseAnalyticsWrapper::Initialize;
    void Initialize(Services::MetricsSdk& sdk) { sdk_ = &sdk; }
    bool SendEvent(const AnalyticsEventData& eventData) override;
    std::string_view Name() const override { return "MetricsAnalyticsWrapper"; }

  private:
    void OnActivation(const Services::MetricsActivation&) { OnInitialized(); }
    static const std::map<std::string, CustomAction>& CustomActions();

    Services::MetricsSdk* sdk_ = nullptr;
    bool started_ = false;  // the service's setup has been made
};

}  // namespace Corvane::Analytics
