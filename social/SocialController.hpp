#pragma once
// Starts the social service and records app activations: once at start-up, and each time the
// game's view is shown again. Raises onInitialize when the service is up (maybe on its thread).

#include "engine/core/Event.hpp"
#include "engine/di/Hooks.hpp"
#include "engine/di/Inject.hpp"
#include "services/analytics/SocialSdk.hpp"
#include "tools/ContainerSingleton.hpp"

namespace Corvane::Social {

class SocialController : public Tools::ContainerSingleton<SocialController>, public engine::di::IDisposable {
  public:
    using Injects = engine::di::Inject<Services::SocialSdk>;

    engine::Event<> onInitialize;

    bool IsInitialized() const { return sdk_ != nullptr && sdk_->IsInitialized(); }

    void Initialize(Services::SocialSdk& sdk) { sdk_ = &sdk; }
    /// Start-up: registers the instance and starts the service (or completes at once if it runs).
    void Initialize() override;
    void Dispose() override {}

  private:
    void OnInitialize();
    void OnHide(bool isGameShown);

    Services::SocialSdk* sdk_ = nullptr;
};

}  // namespace Corvane::Social
