#pragma once
// How the local ad network behaves: its delays, how often it fills a request, the error codes it
// answers with otherwise, and its rewarded ads. Read from the "ads" section of the services settings.

#include "services/common/ServiceSettings.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Services {

/// The network's own error codes.
namespace AdNetworkCodes {
inline constexpr int kNoFill = 204;
inline constexpr int kNetworkError = -1;
inline constexpr int kBadConnection = -2051;
inline constexpr int kNotLoaded = -5001;
inline constexpr int kInternalError = -5201;
inline constexpr int kDestroyed = -5601;
}  // namespace AdNetworkCodes

struct AdNetworkSettings {
    static constexpr const char* kSection = "ads";

    double initDelay = 1.0;  ///< [s] from Initialize to the initialization callback
    double loadDelay = 1.5;  ///< [s] from a load request to its answer
    double fillRate = 1.0;   ///< [0..1] share of load requests that get an ad
    std::vector<int> errorCodes{AdNetworkCodes::kNoFill};  ///< answers to unfilled loads, in turn
    double displayFailRate = 0.0;                          ///< [0..1] share of shows that fail to display
    double rewardSeconds = 5.0;  ///< [s] a rewarded ad runs this long before its reward
    int rewardAmount = 1;
    std::string rewardLabel = "coins";
    std::uint32_t seed = 1;  ///< the fill and display draws
    int threads = 2;         ///< callback threads when the network runs threaded

    /// The "ads" settings; anything bad is reported (naming the setting) and left at its default.
    static AdNetworkSettings Read(const ServiceSettings& settings);
};

}  // namespace Corvane::Services
