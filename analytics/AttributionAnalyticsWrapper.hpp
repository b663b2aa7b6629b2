#pragma once
// The provider over the attribution service, which takes text values only. Ready when the
// attribution service reports that it started.

#include "analytics/BaseAnalyticsWrapper.hpp"
#include "services/analytics/AttributionSdk.hpp"

namespace Corvane::Analytics {

class AttributionAnalyticsWrapper : public BaseAnalyticsWrapper {
  public:
    using Injects =
        engine::di::Concat<BaseAnalyticsWrapper::Injects, engine::di::Inject<Services::AttributionSdk>>;

    /// Start-up: listens for the service's start (ready at once if it started), then starts it.
    void Initialize() override;
    /// The parameters as the service takes them: texts, in order (none gives an empty set).
    static Services::AttributionSdk::TextValues ToTextValues(const AnalyticsEventData& eventData);

  protected:
    friend struct engine::di::Access;
    using BaseAnalyticsWrapper::Initialize;
    void Initialize(Services::AttributionSdk& sdk) { sdk_ = &sdk; }
    bool SendEvent(const AnalyticsEventData& eventData) override;
    std::string_view Name() const override { return "AttributionAnalyticsWrapper"; }

  private:
    void OnStarted() { OnInitialized(); }

    Services::AttributionSdk* sdk_ = nullptr;
};

}  // namespace Corvane::Analytics
