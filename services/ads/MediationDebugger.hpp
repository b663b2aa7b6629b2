#pragma once
// The ad network's mediation debugger: a debug-GUI window listing the network's state and its ad
// units (format, id, state, last error, loads, fills, shows) and the banner, with a slider for the
// fill rate. Never shows the SDK key, only whether one is set.

#include "services/ads/AdMediationNetwork.hpp"

namespace Corvane::Services {

/// Draws the window while the network has it shown; inside a debug-GUI frame.
void DrawMediationDebugger(AdMediationNetwork& network);

}  // namespace Corvane::Services
