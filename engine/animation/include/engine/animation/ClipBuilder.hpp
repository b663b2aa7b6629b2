#pragma once
/// Builds clips in code, one bone at a time:
///     AnimationClip walk = ClipBuilder("Walk", 1.0f, true)
///         .Swing("LeftUpperLeg", {-25.0f, 0.0f, 0.0f}, 0.0f)
///         .Pose("Spine", {5.0f, 0.0f, 0.0f})
///         .Event(0.5f, "step")
///         .Build();
/// Angles are Euler degrees as in EulerDegrees (yaw Y, pitch X, roll Z).

#include "engine/animation/AnimationClip.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ClipBuilder {
  public:
    /// Samples per cycle of a Swing or Bob; enough for smooth playback with linear keys.
    static constexpr int kSamplesPerCycle = 16;

    ClipBuilder(std::string name, float length, bool loop);

    /// Holds `bone` at a fixed rotation for the whole clip.
    ClipBuilder& Pose(std::string_view bone, const glm::vec3& eulerDegrees);
    /// Rotates `bone` through `keys` of (time [s], Euler degrees).
    ClipBuilder& Rotate(std::string_view bone, const std::vector<std::pair<float, glm::vec3>>& keys);
    /// Rotates `bone` around `baseDegrees` by `amplitudeDegrees` * sin(2 pi (cycles * t / length + phase)).
    ClipBuilder& Swing(std::string_view bone, const glm::vec3& amplitudeDegrees, float phase,
                       const glm::vec3& baseDegrees = glm::vec3(0.0f), int cycles = 1);
    /// Moves `bone` through `keys` of (time [s], local position [m]).
    ClipBuilder& Move(std::string_view bone, const std::vector<std::pair<float, glm::vec3>>& keys);
    /// Moves `bone` around `base` by `amplitude` * sin(2 pi (cycles * t / length + phase)).
    ClipBuilder& Bob(std::string_view bone, const glm::vec3& base, const glm::vec3& amplitude, float phase,
                     int cycles = 1);
    /// An event calling `function` (with `function` as its string parameter too) at `time` [s].
    ClipBuilder& Event(float time, std::string function);

    AnimationClip Build() const { return clip_; }

  private:
    BoneTrack& Track(std::string_view bone);

    AnimationClip clip_;
};

}  // namespace engine
