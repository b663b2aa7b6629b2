/*
 * Holds four provider switches, all on by default, and describes them to the engine through a
 * tuple of named member pointers.
 */
#pragma once
// Which analytics providers exist in this build.

#include "engine/assets/Asset.hpp"
#include "engine/core/Fields.hpp"

#include <string_view>
#include <tuple>

namespace Corvane::Analytics {

class AnalyticsConfigs : public engine::DataAsset {
  public:
    static constexpr std::string_view kMenuPath = "Corvane/Configs/AnalyticsConfigs";
    static constexpr int kMenuOrder = 200;

    bool _social = true;
    bool _metrics = true;
    bool _attribution = true;
    bool _engine = true;

    // Pairs each key string with its member; the keys repeat the member names, underscore
    // included. A new switch needs an entry here as well as a getter, or the tuple will not
    // contain it.
    static constexpr auto Fields() {
        using engine::Field;
        using C = AnalyticsConfigs;
        return std::make_tuple(Field("_social", &C::_social), Field("_metrics", &C::_metrics),
                               Field("_attribution", &C::_attribution), Field("_engine", &C::_engine));
    }

    bool IsSocialEnable() const { return _social; }
    bool IsMetricsEnable() const { return _metrics; }
    bool IsAttributionEnable() const { return _attribution; }
    bool IsEngineEnable() const { return _engine; }
};

}  // namespace Corvane::Analytics
