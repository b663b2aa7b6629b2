// Stock motions, built from a few sine swings per bone. Angles are (pitch, yaw, roll) degrees;
// see HumanoidSkeleton.hpp for their sense.
#include "game/animation/HumanoidClips.hpp"

#include "engine/animation/ClipBuilder.hpp"
#include "game/animation/HumanoidSkeleton.hpp"

namespace Corvane::Pilfero::Game::Humanoid {

using namespace engine;

namespace {
// Base position for the clips that bob the hips about standing height; their offsets are added to
// it.
const glm::vec3 kHipsRest(0.0f, kHipsHeight, 0.0f);
// Sitting and sleeping share this height, so going from one to the other does not lift or drop the
// hips.
constexpr float kSeatHeight = 0.5f;  // [m] hips above the root when seated
}  // namespace

// The arms have the same roll amplitude but phases half a cycle apart, which mirrors them: the
// left moves between -6 and -2 degrees while the right moves between 6 and 2.
AnimationClip IdleClip() {
    return ClipBuilder("Idle", 2.0f, true)
        .Swing(kSpine, {2.0f, 0.0f, 0.0f}, 0.0f)
        .Swing(kHead, {0.0f, 4.0f, 0.0f}, 0.25f)
        .Swing(kLeftUpperArm, {0.0f, 0.0f, 2.0f}, 0.0f, {0.0f, 0.0f, -4.0f})
        .Swing(kRightUpperArm, {0.0f, 0.0f, 2.0f}, 0.5f, {0.0f, 0.0f, 4.0f})
        .Build();
}

// Each arm shares its phase with the opposite leg, left arm and right leg both at 0.5, which gives
// the natural counter-swing. The knees swing 20 degrees about a centre of 20, so they stay between
// 0 and 40 and never bend backwards. The hips bob twice per cycle, once for each step.
AnimationClip WalkClip() {
    return ClipBuilder("Walk", 1.0f, true)
        .Swing(kLeftUpperLeg, {25.0f, 0.0f, 0.0f}, 0.0f)
        .Swing(kRightUpperLeg, {25.0f, 0.0f, 0.0f}, 0.5f)
        .Swing(kLeftLowerLeg, {20.0f, 0.0f, 0.0f}, 0.0f, {20.0f, 0.0f, 0.0f})
        .Swing(kRightLowerLeg, {20.0f, 0.0f, 0.0f}, 0.5f, {20.0f, 0.0f, 0.0f})
        .Swing(kLeftUpperArm, {20.0f, 0.0f, 0.0f}, 0.5f, {0.0f, 0.0f, -5.0f})
        .Swing(kRightUpperArm, {20.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 0.0f, 5.0f})
        .Bob(kHips, kHipsRest, {0.0f, 0.02f, 0.0f}, 0.25f, 2)
        .Build();
}

// Same phases as the walk with wider swings and a shorter cycle. The knees move between 5 and 85
// degrees, so the centre of 45 must stay above the swing of 40 to keep them from bending
// backwards.
AnimationClip RunClip() {
    return ClipBuilder("Run", 0.6f, true)
        .Swing(kLeftUpperLeg, {45.0f, 0.0f, 0.0f}, 0.0f)
        .Swing(kRightUpperLeg, {45.0f, 0.0f, 0.0f}, 0.5f)
        .Swing(kLeftLowerLeg, {40.0f, 0.0f, 0.0f}, 0.0f, {45.0f, 0.0f, 0.0f})
        .Swing(kRightLowerLeg, {40.0f, 0.0f, 0.0f}, 0.5f, {45.0f, 0.0f, 0.0f})
        .Swing(kLeftUpperArm, {40.0f, 0.0f, 0.0f}, 0.5f, {0.0f, 0.0f, -8.0f})
        .Swing(kRightUpperArm, {40.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 0.0f, 8.0f})
        .Pose(kLeftLowerArm, {-70.0f, 0.0f, 0.0f})
        .Pose(kRightLowerArm, {-70.0f, 0.0f, 0.0f})
        .Pose(kSpine, {12.0f, 0.0f, 0.0f})
        .Bob(kHips, kHipsRest, {0.0f, 0.05f, 0.0f}, 0.25f, 2)
        .Build();
}

// A still pose, so the clip length does not show. The thighs pitch by -90 and the lower legs by
// +90, which cancel out and leave the shins upright.
AnimationClip SitClip() {
    return ClipBuilder("Sit", 1.0f, true)
        .Move(kHips, {{0.0f, {0.0f, kSeatHeight, 0.0f}}})
        .Pose(kLeftUpperLeg, {-90.0f, 0.0f, 0.0f})
        .Pose(kRightUpperLeg, {-90.0f, 0.0f, 0.0f})
        .Pose(kLeftLowerLeg, {90.0f, 0.0f, 0.0f})
        .Pose(kRightLowerLeg, {90.0f, 0.0f, 0.0f})
        .Pose(kLeftUpperArm, {-20.0f, 0.0f, -5.0f})
        .Pose(kRightUpperArm, {-20.0f, 0.0f, 5.0f})
        .Pose(kLeftLowerArm, {-40.0f, 0.0f, 0.0f})
        .Pose(kRightLowerArm, {-40.0f, 0.0f, 0.0f})
        .Pose(kSpine, {-5.0f, 0.0f, 0.0f})
        .Build();
}

// Seated like the sit clip, but slumped: spine and head lean by 20 and 35 degrees, about 55
// together. Only these two move, with the head 0.1 of a cycle apart from the spine to look like
// slow breathing.
AnimationClip SleepClip() {
    return ClipBuilder("Sleep", 4.0f, true)
        .Move(kHips, {{0.0f, {0.0f, kSeatHeight, 0.0f}}})
        .Pose(kLeftUpperLeg, {-85.0f, 0.0f, -5.0f})
        .Pose(kRightUpperLeg, {-85.0f, 0.0f, 5.0f})
        .Pose(kLeftLowerLeg, {80.0f, 0.0f, 0.0f})
        .Pose(kRightLowerLeg, {80.0f, 0.0f, 0.0f})
        .Pose(kLeftUpperArm, {-10.0f, 0.0f, -10.0f})
        .Pose(kRightUpperArm, {-10.0f, 0.0f, 10.0f})
        .Swing(kSpine, {3.0f, 0.0f, 0.0f}, 0.0f, {20.0f, 0.0f, 0.0f})
        .Swing(kHead, {2.0f, 0.0f, 0.0f}, 0.1f, {35.0f, 0.0f, 15.0f})
        .Build();
}

// Both raised arms use the same roll amplitude and phase, so they wave to the same side together
// instead of mirroring each other: the left goes from -150 to -135 while the right goes from 150
// to 165.
AnimationClip AlarmClip() {
    return ClipBuilder("Alarm", 0.5f, true)
        .Swing(kLeftUpperArm, {0.0f, 0.0f, 15.0f}, 0.0f, {0.0f, 0.0f, -150.0f})
        .Swing(kRightUpperArm, {0.0f, 0.0f, 15.0f}, 0.0f, {0.0f, 0.0f, 150.0f})
        .Swing(kLeftLowerArm, {10.0f, 0.0f, 0.0f}, 0.25f, {-20.0f, 0.0f, 0.0f})
        .Swing(kRightLowerArm, {10.0f, 0.0f, 0.0f}, 0.25f, {-20.0f, 0.0f, 0.0f})
        .Swing(kHead, {0.0f, 10.0f, 0.0f}, 0.0f, {-15.0f, 0.0f, 0.0f})
        .Bob(kHips, kHipsRest, {0.0f, 0.015f, 0.0f}, 0.0f, 2)
        .Build();
}

// The head's pitch of -15 takes back most of the spine's lean of 20, so the face stays nearly
// level while the head turns 20 degrees to either side.
AnimationClip DangerClip() {
    // Lowered to suit the bent legs; if the knee angles change, this drop has to change with them
    // or the feet leave the floor.
    const glm::vec3 crouch(0.0f, kHipsHeight - 0.12f, 0.0f);
    return ClipBuilder("Danger", 1.2f, true)
        .Bob(kHips, crouch, {0.0f, 0.02f, 0.0f}, 0.0f, 2)
        .Swing(kSpine, {0.0f, 0.0f, 3.0f}, 0.0f, {20.0f, 0.0f, 0.0f})
        .Swing(kHead, {0.0f, 20.0f, 0.0f}, 0.0f, {-15.0f, 0.0f, 0.0f})
        .Pose(kLeftUpperLeg, {-30.0f, 0.0f, -5.0f})
        .Pose(kRightUpperLeg, {-30.0f, 0.0f, 5.0f})
        .Pose(kLeftLowerLeg, {50.0f, 0.0f, 0.0f})
        .Pose(kRightLowerLeg, {50.0f, 0.0f, 0.0f})
        .Pose(kLeftUpperArm, {-30.0f, 0.0f, -15.0f})
        .Pose(kRightUpperArm, {-30.0f, 0.0f, 15.0f})
        .Pose(kLeftLowerArm, {-60.0f, 0.0f, 0.0f})
        .Pose(kRightLowerArm, {-60.0f, 0.0f, 0.0f})
        .Build();
}

// The bob is centred 0.05 above rest with an amplitude of 0.05, so the hips move between rest
// height and 0.1 above it and never sink below standing. Both legs share one phase and lift
// together, as in a jump.
AnimationClip VictoryClip() {
    return ClipBuilder("Victory", 0.8f, true)
        .Bob(kHips, kHipsRest + glm::vec3(0.0f, 0.05f, 0.0f), {0.0f, 0.05f, 0.0f}, 0.0f)
        .Swing(kLeftUpperArm, {0.0f, 0.0f, 10.0f}, 0.0f, {0.0f, 0.0f, -160.0f})
        .Swing(kRightUpperArm, {0.0f, 0.0f, 10.0f}, 0.5f, {0.0f, 0.0f, 160.0f})
        .Swing(kLeftUpperLeg, {10.0f, 0.0f, 0.0f}, 0.25f, {-10.0f, 0.0f, 0.0f})
        .Swing(kRightUpperLeg, {10.0f, 0.0f, 0.0f}, 0.25f, {-10.0f, 0.0f, 0.0f})
        .Pose(kHead, {-20.0f, 0.0f, 0.0f})
        .Build();
}

// The arm rolls have the opposite signs to those in the other clips, which turns the arms inwards.
// The hips stay between 0.02 and 0.04 below rest.
AnimationClip DefeatClip() {
    return ClipBuilder("Defeat", 2.0f, true)
        .Swing(kSpine, {3.0f, 0.0f, 0.0f}, 0.0f, {15.0f, 0.0f, 0.0f})
        .Pose(kHead, {35.0f, 0.0f, 0.0f})
        .Pose(kLeftUpperArm, {-10.0f, 0.0f, 5.0f})
        .Pose(kRightUpperArm, {-10.0f, 0.0f, -5.0f})
        .Bob(kHips, kHipsRest - glm::vec3(0.0f, 0.03f, 0.0f), {0.0f, 0.01f, 0.0f}, 0.0f)
        .Build();
}

AnimationClip TakeClip(std::string_view bone, float duration) {
    // A zero, negative or NaN duration fails the comparison and becomes 0.5, so the keys below
    // keep rising times.
    const float d = duration > 0.0f ? duration : 0.5f;
    // Plays once, unlike the looping clips above. With a duration of 0.6 the turn has keys at 0,
    // 0.2, 0.4 and 0.6, "invoke" fires at 0.3 and "finish" at 0.6. The keys at 120 and 240 degrees
    // are needed because 0 and 360 are the same orientation; steps below 180 also settle which way
    // it turns.
    return ClipBuilder("Take", d, false)
        .Move(bone, {{0.0f, {0.0f, 0.0f, 0.0f}}, {d, {0.0f, 0.6f, 0.0f}}})
        .Rotate(bone, {{0.0f, {0.0f, 0.0f, 0.0f}},
                       {d / 3.0f, {0.0f, 120.0f, 0.0f}},
                       {2.0f * d / 3.0f, {0.0f, 240.0f, 0.0f}},
                       {d, {0.0f, 360.0f, 0.0f}}})
        .Event(d * 0.5f, "invoke")
        .Event(d, "finish")
        .Build();
}

void AddStockClips(AnimationClipLibrary& library) {
    // The elements of an initializer list are const, so each clip is copied into the loop
    // variable, and that copy can then be moved into the library.
    for (AnimationClip clip : {IdleClip(), WalkClip(), RunClip(), SitClip(), SleepClip(), AlarmClip(),
                               DangerClip(), VictoryClip(), DefeatClip(), TakeClip()})
        library.Add(std::move(clip), "stock clips");
}

}  // namespace Corvane::Pilfero::Game::Humanoid
