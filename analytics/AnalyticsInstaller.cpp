/*
 * Binds the analytics objects into the container according to the flags in the authored configs,
 * and reports a missing configs reference as a content error.
 */
#include "analytics/AnalyticsInstaller.hpp"

#include "analytics/AnalyticsBridge.hpp"
#include "analytics/AnalyticsController.hpp"
#include "analytics/AttributionAnalyticsWrapper.hpp"
#include "analytics/EngineAnalyticsWrapper.hpp"
#include "analytics/MetricsAnalyticsWrapper.hpp"
#include "analytics/SocialAnalyticsWrapper.hpp"
#include "engine/di/Container.hpp"

namespace Corvane::Analytics {

void AnalyticsInstaller::InstallBindings(engine::di::Container& container) {
    // Without configs nothing is bound, not even the controller or the bridge. Validate reports
    // this same state.
    if (!_analyticsConfigs) return;
    const AnalyticsConfigs& configs = *_analyticsConfigs;
    container.BindAsset(*_analyticsConfigs.Get());
    container.BindNew<AnalyticsController>();
    container.BindNew<AnalyticsBridge>();
    // Each flag is tested on its own, so any combination of providers can be bound, including
    // none; the controller and bridge are there either way.
    if (configs.IsSocialEnable()) container.BindNew<SocialAnalyticsWrapper>();
    if (configs.IsMetricsEnable()) container.BindNew<MetricsAnalyticsWrapper>();
    if (configs.IsAttributionEnable()) container.BindNew<AttributionAnalyticsWrapper>();
    if (configs.IsEngineEnable()) container.BindNew<EngineAnalyticsWrapper>();
}

void AnalyticsInstaller::Validate(engine::ContentErrors& errors) const {
    if (!_analyticsConfigs) errors.Add("/fields/_analyticsConfigs", "the analytics configs must be set");
}

}  // namespace Corvane::Analytics
