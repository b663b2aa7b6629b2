/*
 * Checks and normalises clips, then samples them by time. Prepare has to succeed first: it sorts
 * keys and events, makes rotations unit length and settles a length above zero, and the samplers'
 * binary search relies on that order. LocalTime maps an ever-growing playback time into the clip,
 * and its result is the time to pass to SamplePosition and SampleRotation.
 */
#include "engine/animation/AnimationClip.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Index of the last key at or before `time` (0 when the time is before every key).
template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, float time) {
    // Finds the first key later than time and steps back one, so of several keys sharing a time
    // the last wins: keys at 0, 1, 1, 2 and time 1 give index 2.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

// Clamped, so a time before the first key holds that key. Keys at 1 and 3 give 0.25 at 1.5; keys
// with equal times give 1 instead of a division by zero.
template <class Key>
float Fraction(const Key& a, const Key& b, float time) {
    const float span = b.time - a.time;
    return span > 0.0f ? std::clamp((time - a.time) / span, 0.0f, 1.0f) : 1.0f;
}

// Stable, so two keys at one time, which make a jump, keep their order. Times must be checked
// first, since a NaN breaks the ordering a sort requires.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <class Key>
bool TimesAreNumbers(const std::vector<Key>& keys, const std::string& field, std::string& error) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!std::isfinite(keys[i].time) || keys[i].time < 0.0f) {
            error = fmt::format("{}[{}].time = {} is not a time >= 0", field, i, keys[i].time);
            return false;
        }
    }
    return true;
}

}  // namespace

glm::vec3 BoneTrack::SamplePosition(float time) const {
    if (positionKeys.empty()) return glm::vec3(0.0f);
    const std::size_t i = KeyBefore(positionKeys, time);
    if (i + 1 >= positionKeys.size()) return positionKeys[i].value;
    const PositionKey& a = positionKeys[i];
    const PositionKey& b = positionKeys[i + 1];
    return glm::mix(a.value, b.value, Fraction(a, b, time));
}

glm::quat BoneTrack::SampleRotation(float time) const {
    if (rotationKeys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const std::size_t i = KeyBefore(rotationKeys, time);
    if (i + 1 >= rotationKeys.size()) return rotationKeys[i].value;
    const RotationKey& a = rotationKeys[i];
    const RotationKey& b = rotationKeys[i + 1];
    return glm::slerp(a.value, b.value, Fraction(a, b, time));
}

bool AnimationClip::Prepare(std::string& error, std::vector<std::string>& warnings) {
    if (name.empty()) {
        error = "name is empty";
        return false;
    }
    float lastTime = 0.0f;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        BoneTrack& track = tracks[t];
        const std::string field = fmt::format("tracks[{}]", t);
        if (track.bone.empty()) {
            error = field + ".bone is empty";
            return false;
        }
        if (!TimesAreNumbers(track.positionKeys, field + ".positionKeys", error) ||
            !TimesAreNumbers(track.rotationKeys, field + ".rotationKeys", error))
            return false;
        SortByTime(track.positionKeys);
        SortByTime(track.rotationKeys);
        for (RotationKey& key : track.rotationKeys) {
            const float len = glm::length(key.value);
            // slerp expects unit quaternions; one of near-zero or non-finite length cannot be
            // scaled and becomes no rotation.
            key.value =
                (std::isfinite(len) && len > 1e-6f) ? key.value / len : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        }
        if (!track.positionKeys.empty()) lastTime = std::max(lastTime, track.positionKeys.back().time);
        if (!track.rotationKeys.empty()) lastTime = std::max(lastTime, track.rotationKeys.back().time);
    }
    if (!TimesAreNumbers(events, "events", error)) return false;
    SortByTime(events);
    if (!events.empty()) lastTime = std::max(lastTime, events.back().time);

    if (!std::isfinite(length) || length < 0.0f) {
        warnings.push_back(fmt::format("length = {} is not a time >= 0; using the last key", length));
        length = 0.0f;
    }
    // A length of 0 means up to the last key or event: keys ending at 0.8 and an event at 1.2 give
    // 1.2.
    if (length == 0.0f) length = lastTime > 0.0f ? lastTime : 1.0f;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].time > length) {
            warnings.push_back(fmt::format("events[{}].time = {} is past the end ({}); fired at the end", i,
                                           events[i].time, length));
            // The order survives, since each later event is past the end too and lands on the same
            // time.
            events[i].time = length;
        }
    }
    return true;
}

float AnimationClip::LocalTime(float playbackTime) const {
    if (length <= 0.0f) return 0.0f;
    if (!loop) return std::min(playbackTime, length);
    // fmod keeps the sign of its input: with length 2, 5 gives 1, while -0.5 stays -0.5 and is
    // shifted to 1.5.
    const float wrapped = std::fmod(playbackTime, length);
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

}  // namespace engine
