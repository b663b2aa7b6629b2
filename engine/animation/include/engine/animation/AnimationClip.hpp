#pragma once
/// Animation clips as data: keyed local poses per bone name, a loop flag and timed events.
/// Positions interpolate linearly, rotations by spherical interpolation; before the first key and
/// after the last a track holds its end value.

#include "engine/core/Fields.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace engine {

struct PositionKey {
    float time = 0.0f;      ///< [s] from the clip start
    glm::vec3 value{0.0f};  ///< local position [m]
    static constexpr auto Fields() {
        return std::make_tuple(Field("time", &PositionKey::time), Field("value", &PositionKey::value));
    }
};

struct RotationKey {
    float time = 0.0f;                        ///< [s] from the clip start
    glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};  ///< local rotation
    static constexpr auto Fields() {
        return std::make_tuple(Field("time", &RotationKey::time), Field("value", &RotationKey::value));
    }
};

/// The keys of one bone, found by name below the animator's object.
struct BoneTrack {
    std::string bone;
    std::vector<PositionKey> positionKeys;  ///< empty: the clip leaves the position at rest
    std::vector<RotationKey> rotationKeys;  ///< empty: the clip leaves the rotation at rest

    static constexpr auto Fields() {
        return std::make_tuple(Field("bone", &BoneTrack::bone),
                               Field("positionKeys", &BoneTrack::positionKeys),
                               Field("rotationKeys", &BoneTrack::rotationKeys));
    }

    /// Keys must be sorted by time (AnimationClip::Prepare sorts them).
    glm::vec3 SamplePosition(float time) const;
    glm::quat SampleRotation(float time) const;
};

/// A call to a named function of the animated object's event receivers (IAnimationEventReceiver)
/// when playback passes `time`.
struct AnimationEvent {
    float time = 0.0f;  ///< [s] from the clip start, within [0, length]
    std::string function;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Field("time", &AnimationEvent::time),
                               Field("function", &AnimationEvent::function),
                               Field("stringParameter", &AnimationEvent::stringParameter),
                               Field("intParameter", &AnimationEvent::intParameter),
                               Field("floatParameter", &AnimationEvent::floatParameter));
    }
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;  ///< [s] > 0; 0 = up to the last key or event (a clip with neither lasts 1 s)
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;  ///< fired in time order

    static constexpr auto Fields() {
        return std::make_tuple(Field("name", &AnimationClip::name), Field("length", &AnimationClip::length),
                               Field("loop", &AnimationClip::loop), Field("tracks", &AnimationClip::tracks),
                               Field("events", &AnimationClip::events));
    }

    /// Readies loaded data for playback: sorts keys and events by time, works out a missing length
    /// and clamps event times into the clip (with `warnings`). False, with the field at fault in
    /// `error`, for data that cannot play (no name, unnamed bone, times that are not numbers).
    bool Prepare(std::string& error, std::vector<std::string>& warnings);

    /// [s] time within the clip for a playback time: wrapped when looping, held at the end otherwise.
    float LocalTime(float playbackTime) const;
};

}  // namespace engine
