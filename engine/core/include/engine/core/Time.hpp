#pragma once
/// Frame timing of a world. Game time is scaled by `timeScale` (0 stops it); unscaled time is not.

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0.0f;                ///< scaled length of the current frame [s]
    float unscaledDeltaTime = 0.0f;        ///< real length of the current frame [s]
    float fixedDeltaTime = 0.02f;          ///< fixed step length [s], > 0
    float timeScale = 1.0f;                ///< [Limit: >= 0] 0 stops game time
    float maximumDeltaTime = 1.0f / 3.0f;  ///< a frame never counts for more than this [s]
    int maxFixedStepsPerFrame = 8;         ///< fixed steps run per frame at most; the rest is dropped
    int targetFrameRate = -1;       ///< frames per second the window backend aims for; -1 = as fast as vsync
    double time = 0.0;              ///< game time since start, scaled [s]
    double unscaledTime = 0.0;      ///< real time since start [s]
    double fixedTime = 0.0;         ///< game time of the last fixed step [s]
    std::uint64_t frameCount = 0;   ///< frames completed so far; 0 during the first frame
    std::uint64_t frameSerial = 0;  ///< bumped as each frame begins; tells "this frame" from "between frames"
    bool inFixedStep = false;       ///< true while fixed-step callbacks run (deltaTime reads fixed then)
};

}  // namespace engine
