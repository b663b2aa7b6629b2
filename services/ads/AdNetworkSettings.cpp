/*
 * Builds the ad network's settings from a default-constructed struct, handing each field to the
 * section reader as its own fallback. The defaults therefore live in the struct's initialisers and
 * only the accepted ranges live here.
 */
#include "services/ads/AdNetworkSettings.hpp"

namespace Corvane::Services {

AdNetworkSettings AdNetworkSettings::Read(const ServiceSettings& settings) {
    AdNetworkSettings s;
    const char* k = kSection;
    s.initDelay = settings.Number(k, "init_delay", s.initDelay, 0.0, 60.0);
    s.loadDelay = settings.Number(k, "load_delay", s.loadDelay, 0.0, 60.0);
    s.fillRate = settings.Number(k, "fill_rate", s.fillRate, 0.0, 1.0);
    s.errorCodes = settings.Integers(k, "error_codes", s.errorCodes, -100000, 100000);
    s.displayFailRate = settings.Number(k, "display_fail_rate", s.displayFailRate, 0.0, 1.0);
    s.rewardSeconds = settings.Number(k, "reward_seconds", s.rewardSeconds, 0.0, 120.0);
    s.rewardAmount = settings.Integer(k, "reward_amount", s.rewardAmount, 0, 1000000);
    s.rewardLabel = settings.Text(k, "reward_label", s.rewardLabel);
    // The reader works in int, so the seed stops at 2147483647; within that range both casts keep
    // its value.
    s.seed = static_cast<std::uint32_t>(settings.Integer(k, "seed", static_cast<int>(s.seed), 0, 2147483647));
    s.threads = settings.Integer(k, "threads", s.threads, 1, 8);
    return s;
}

}  // namespace Corvane::Services
