#pragma once
// The provider over the social service's app-event logging. Ready when the social controller is.

#include "analytics/BaseAnalyticsWrapper.hpp"
#include "services/analytics/SocialSdk.hpp"
#include "social/SocialController.hpp"

namespace Corvane::Analytics {

class SocialAnalyticsWrapper : public BaseAnalyticsWrapper {
  public:
    using Injects = engine::di::Concat<BaseAnalyticsWrapper::Injects,
                                       engine::di::Inject<Services::SocialSdk, Social::SocialController>>;

  protected:
    friend struct engine::di::Access;
    using BaseAnalyticsWrapper::Initialize;
    void Initialize(Services::SocialSdk& sdk) { sdk_ = &sdk; }
    /// Ready now if the controller is, else when it reports it.
    void Initialize(Social::SocialController& socialController);
    bool SendEvent(const AnalyticsEventData& eventData) override;
    std::string_view Name() const override { return "SocialAnalyticsWrapper"; }

  private:
    void OnSocialInitialized() { OnInitialized(); }

    Services::SocialSdk* sdk_ = nullptr;
};

}  // namespace Corvane::Analytics
