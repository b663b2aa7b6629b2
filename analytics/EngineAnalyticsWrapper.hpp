#pragma once
// The provider over the engine's own analytics service. Ready when the service runs and is ready;
// when the service is switched off it stays not ready for the whole run.

#include "analytics/BaseAnalyticsWrapper.hpp"
#include "services/analytics/EngineAnalyticsService.hpp"

namespace Corvane::Analytics {

class EngineAnalyticsWrapper : public BaseAnalyticsWrapper {
  public:
    using Injects = engine::di::Concat<BaseAnalyticsWrapper::Injects,
                                       engine::di::Inject<Services::EngineAnalyticsService>>;

    void Initialize() override;

  protected:
    friend struct engine::di::Access;
    using BaseAnalyticsWrapper::Initialize;
    void Initialize(Services::EngineAnalyticsService& service) { service_ = &service; }
    bool SendEvent(const AnalyticsEventData& eventData) override;
    std::string_view Name() const override { return "EngineAnalyticsWrapper"; }

  private:
    void OnReady() { OnInitialized(); }

    Services::EngineAnalyticsService* service_ = nullptr;
};

}  // namespace Corvane::Analytics
