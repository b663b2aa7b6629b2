/*
 * These tests pin down the clip data layer without a world or an animator: sampling a bone track,
 * mapping playback time to clip time, and checking a clip before use. Sampling and time mapping
 * are table-driven, while the validation cases each break one field of a sound clip and hand it to
 * the library. Prepare is called directly where its repairs matter (sorting, the derived length,
 * moved events). The library tests go through Add, which reports a refusal both by its return
 * value and in the log.
 */
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimationClipLibrary.hpp"
#include "engine/animation/ClipBuilder.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::test {
namespace {

// The first key sits at 1 s, not 0, so that a sample time can fall before the track begins.
// Position and yaw share the same key times, which lets one sample case check both.
BoneTrack TwoKeyTrack() {
    BoneTrack t;
    t.bone = "Bone";
    t.positionKeys = {{1.0f, {0.0f, 0.0f, 0.0f}}, {3.0f, {4.0f, 2.0f, 0.0f}}};
    t.rotationKeys = {{1.0f, EulerDegrees({0.0f, 0.0f, 0.0f})}, {3.0f, EulerDegrees({0.0f, 90.0f, 0.0f})}};
    return t;
}

struct SampleCase {
    float time;
    glm::vec3 position;
    float yawDegrees;
};

class TrackSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(TrackSampleTest, InterpolatesBetweenKeysAndHoldsTheEnds) {
    const BoneTrack track = TwoKeyTrack();
    const SampleCase& c = GetParam();
    const glm::vec3 p = track.SamplePosition(c.time);
    EXPECT_NEAR(glm::distance(p, c.position), 0.0f, 1e-5f) << p.x << ", " << p.y;
    const glm::quat expected = EulerDegrees({0.0f, c.yawDegrees, 0.0f});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1. Comparing components would reject an equal rotation of opposite sign.
    EXPECT_NEAR(std::abs(glm::dot(track.SampleRotation(c.time), expected)), 1.0f, 1e-5f);
}

// The expected values follow from the fraction between the keys: 2.5 s gives (2.5 - 1) / (3 - 1) =
// 0.75, hence x = 0.75 * 4 = 3, y = 0.75 * 2 = 1.5 and yaw = 0.75 * 90 = 67.5.
INSTANTIATE_TEST_SUITE_P(Times, TrackSampleTest,
                         ::testing::Values(SampleCase{0.0f, {0, 0, 0}, 0.0f},   // before the first key
                                           SampleCase{1.0f, {0, 0, 0}, 0.0f},   // on it
                                           SampleCase{2.0f, {2, 1, 0}, 45.0f},  // halfway: slerp, not lerp
                                           SampleCase{2.5f, {3, 1.5f, 0}, 67.5f},
                                           SampleCase{9.0f, {4, 2, 0}, 90.0f}));  // after the last key

struct LocalTimeCase {
    bool loop;
    float playback;
    float expected;
};

class ClipLocalTimeTest : public ::testing::TestWithParam<LocalTimeCase> {};

TEST_P(ClipLocalTimeTest, WrapsWhenLoopingAndHoldsOtherwise) {
    AnimationClip clip;
    clip.length = 2.0f;
    clip.loop = GetParam().loop;
    EXPECT_NEAR(clip.LocalTime(GetParam().playback), GetParam().expected, 1e-5f);
}

// With a length of 2 s, looping playback at 5 s has two full passes behind it and lands on 5 - 4 =
// 1. An exact multiple such as 4 s maps to the start, 0, not to the end. Without looping, 5 s is
// held at 2.
INSTANTIATE_TEST_SUITE_P(Cases, ClipLocalTimeTest,
                         ::testing::Values(LocalTimeCase{true, 0.5f, 0.5f}, LocalTimeCase{true, 5.0f, 1.0f},
                                           LocalTimeCase{true, 4.0f, 0.0f}, LocalTimeCase{false, 1.5f, 1.5f},
                                           LocalTimeCase{false, 5.0f, 2.0f}));

TEST(AnimationClipTest, PrepareSortsKeysAndEventsAndWorksOutTheLength) {
    AnimationClip clip;
    clip.name = "Shuffled";
    // The keys are given backwards and no length is set, so Prepare has to supply both the order
    // and the length.
    clip.tracks.push_back({"Bone", {{2.0f, {2, 0, 0}}, {0.0f, {0, 0, 0}}}, {}});
    AnimationEvent late, early;
    late.time = 1.5f;
    late.function = "late";
    early.time = 0.5f;
    early.function = "early";
    clip.events = {late, early};
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(clip.Prepare(error, warnings)) << error;
    EXPECT_TRUE(warnings.empty());
    EXPECT_FLOAT_EQ(clip.length, 2.0f) << "up to the last key";
    EXPECT_EQ(clip.events[0].function, "early");
    // Halfway between the keys at 0 s and 2 s lies x = 1, which interpolation yields only once the
    // keys are in order.
    EXPECT_NEAR(clip.tracks[0].SamplePosition(1.0f).x, 1.0f, 1e-5f);
}

TEST(AnimationClipTest, EventsPastTheEndAreFiredAtTheEndWithAWarning) {
    AnimationClip clip = ClipBuilder("Short", 1.0f, false).Event(3.0f, "finish").Build();
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(clip.Prepare(error, warnings));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("events[0].time = 3 is past the end (1)"), std::string::npos) << warnings[0];
    EXPECT_FLOAT_EQ(clip.events[0].time, 1.0f);
}

// Each case spoils one field and gives a part of the log message it must cause. Since spoil is a
// plain function pointer, its lambdas cannot capture anything.
struct BadClipCase {
    const char* name;
    void (*spoil)(AnimationClip&);
    const char* error;
};

class BadClipTest : public ::testing::TestWithParam<BadClipCase> {};

TEST_P(BadClipTest, IsRefusedByTheLibraryWithTheFieldNamed) {
    AnimationClip clip =
        ClipBuilder("Walk", 1.0f, true).Swing("Leg", {20, 0, 0}, 0.0f).Event(0.5f, "step").Build();
    // The damage is done after Build, so the library's own check is what meets it.
    GetParam().spoil(clip);
    AnimationClipLibrary library;
    // The capture has to exist before Add runs, because the message is logged during that call.
    log::ScopedLogCapture capture;
    EXPECT_FALSE(library.Add(clip, "hero.json"));
    EXPECT_EQ(library.Size(), 0u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, GetParam().error)) << GetParam().error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipTest,
    ::testing::Values(BadClipCase{"NoName", [](AnimationClip& c) { c.name.clear(); },
                                  "hero.json: clip '': name is empty"},
                      BadClipCase{"UnnamedBone", [](AnimationClip& c) { c.tracks[0].bone.clear(); },
                                  "tracks[0].bone is empty"},
                      BadClipCase{"NanKeyTime",
                                  [](AnimationClip& c) {
                                      // Index 3 relies on Swing producing at least four rotation
                                      // keys for the leg.
                                      c.tracks[0].rotationKeys[3].time =
                                          std::numeric_limits<float>::quiet_NaN();
                                  },
                                  "tracks[0].rotationKeys[3].time = nan"},
                      BadClipCase{"NegativeEventTime", [](AnimationClip& c) { c.events[0].time = -1.0f; },
                                  "events[0].time = -1 is not a time >= 0"}),
    [](const auto& info) { return info.param.name; });

TEST(AnimationClipLibraryTest, AddingAClipOfTheSameNameReplacesIt) {
    AnimationClipLibrary library;
    ASSERT_TRUE(library.Add(ClipBuilder("Idle", 1.0f, true).Build()));
    ASSERT_TRUE(library.Add(ClipBuilder("Idle", 3.0f, true).Build()));
    EXPECT_EQ(library.Size(), 1u);
    // The length of 3 shows that the later clip won; a size of 1 alone would also fit the first
    // one being kept.
    EXPECT_FLOAT_EQ(library.Find("Idle")->length, 3.0f);
    EXPECT_EQ(library.Find("Missing"), nullptr);
}

}  // namespace
}  // namespace engine::test
