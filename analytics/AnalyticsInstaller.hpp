#pragma once
// An authored asset that composes analytics: the configs, the controller, the bridge, then each
// provider whose flag is set (social, metrics, attribution, engine), in that order. The providers'
// services must already be bound (the local services' installer does that).

#include "analytics/AnalyticsConfigs.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRef.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Installer.hpp"

namespace Corvane::Analytics {

class AnalyticsInstaller : public engine::DataAsset, public engine::di::Installer {
  public:
    engine::AssetRef<AnalyticsConfigs> _analyticsConfigs;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_analyticsConfigs", &AnalyticsInstaller::_analyticsConfigs));
    }

    void InstallBindings(engine::di::Container& container) override;
    void Validate(engine::ContentErrors& errors) const override;
};

}  // namespace Corvane::Analytics
