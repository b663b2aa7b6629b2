/*
 * Builds an animation clip through chained calls, each filling one part of clip_. Rotations and
 * positions are kept per bone: every edit looks its track up by name, adds an empty one on first
 * use, and replaces the keys of that one channel, so the last call for a bone wins. Swing and Bob
 * sample a sine wave across the clip length set in the constructor, then hand the keys to Rotate
 * and Move.
 */
#include "engine/animation/ClipBuilder.hpp"

#include "engine/core/Transform.hpp"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {

ClipBuilder::ClipBuilder(std::string name, float length, bool loop) {
    clip_.name = std::move(name);
    clip_.length = length;
    clip_.loop = loop;
}

// The reference points into clip_.tracks, so use it before the next call that may add a track and
// reallocate the vector.
BoneTrack& ClipBuilder::Track(std::string_view bone) {
    for (BoneTrack& t : clip_.tracks)
        if (t.bone == bone) return t;
    clip_.tracks.push_back({std::string(bone), {}, {}});
    return clip_.tracks.back();
}

ClipBuilder& ClipBuilder::Pose(std::string_view bone, const glm::vec3& eulerDegrees) {
    Track(bone).rotationKeys = {{0.0f, EulerDegrees(eulerDegrees)}};
    return *this;
}

ClipBuilder& ClipBuilder::Rotate(std::string_view bone,
                                 const std::vector<std::pair<float, glm::vec3>>& keys) {
    auto& out = Track(bone).rotationKeys;
    out.clear();
    for (const auto& [time, degrees] : keys) out.push_back({time, EulerDegrees(degrees)});
    return *this;
}

ClipBuilder& ClipBuilder::Swing(std::string_view bone, const glm::vec3& amplitudeDegrees, float phase,
                                const glm::vec3& baseDegrees, int cycles) {
    std::vector<std::pair<float, glm::vec3>> keys;
    // Samples is the divisor below, so cycles must be at least 1. The loop includes both ends;
    // whole cycles make the last key match the first, which lets the clip loop without a jump.
    const int samples = kSamplesPerCycle * cycles;
    for (int i = 0; i <= samples; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(samples);
        // Phase counts in turns, not radians: 0.25 gives sin(pi/2) = 1, so the motion starts at
        // full amplitude.
        const float wave = std::sin(glm::two_pi<float>() * (static_cast<float>(cycles) * u + phase));
        keys.emplace_back(u * clip_.length, baseDegrees + amplitudeDegrees * wave);
    }
    return Rotate(bone, keys);
}

ClipBuilder& ClipBuilder::Move(std::string_view bone, const std::vector<std::pair<float, glm::vec3>>& keys) {
    auto& out = Track(bone).positionKeys;
    out.clear();
    for (const auto& [time, position] : keys) out.push_back({time, position});
    return *this;
}

ClipBuilder& ClipBuilder::Bob(std::string_view bone, const glm::vec3& base, const glm::vec3& amplitude,
                              float phase, int cycles) {
    std::vector<std::pair<float, glm::vec3>> keys;
    const int samples = kSamplesPerCycle * cycles;
    for (int i = 0; i <= samples; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(samples);
        const float wave = std::sin(glm::two_pi<float>() * (static_cast<float>(cycles) * u + phase));
        keys.emplace_back(u * clip_.length, base + amplitude * wave);
    }
    return Move(bone, keys);
}

ClipBuilder& ClipBuilder::Event(float time, std::string function) {
    AnimationEvent e;
    e.time = time;
    // Copied before the next line moves the string away.
    e.stringParameter = function;
    e.function = std::move(function);
    clip_.events.push_back(std::move(e));
    return *this;
}

}  // namespace engine
