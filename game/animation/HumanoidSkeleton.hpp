#pragma once
/// The character skeleton the stock clips animate: thirteen bones that match the ragdoll's parts.
///
///   Hips ─ Spine ─ Head
///        │       ├ LeftUpperArm ─ LeftLowerArm      (arm, elbow)
///        │       └ RightUpperArm ─ RightLowerArm
///        ├ LeftUpperLeg ─ LeftLowerLeg ─ LeftFoot   (hip, knee, foot)
///        └ RightUpperLeg ─ RightLowerLeg ─ RightFoot
///
/// Rest pose: every local rotation identity, arms and legs hanging straight down; the hips stand
/// kHipsHeight above the character's root. Positive pitch swings a hanging limb backwards and tips an
/// upright bone (spine, head) forwards; negative roll raises the left arm sideways, positive the right.

#include <glm/glm.hpp>

#include <array>
#include <string_view>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace Corvane::Pilfero::Game::Humanoid {

using engine::Transform;
using engine::World;

inline constexpr std::string_view kHips = "Hips";
inline constexpr std::string_view kSpine = "Spine";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kLeftUpperArm = "LeftUpperArm";
inline constexpr std::string_view kLeftLowerArm = "LeftLowerArm";
inline constexpr std::string_view kRightUpperArm = "RightUpperArm";
inline constexpr std::string_view kRightLowerArm = "RightLowerArm";
inline constexpr std::string_view kLeftUpperLeg = "LeftUpperLeg";
inline constexpr std::string_view kLeftLowerLeg = "LeftLowerLeg";
inline constexpr std::string_view kLeftFoot = "LeftFoot";
inline constexpr std::string_view kRightUpperLeg = "RightUpperLeg";
inline constexpr std::string_view kRightLowerLeg = "RightLowerLeg";
inline constexpr std::string_view kRightFoot = "RightFoot";

inline constexpr float kHipsHeight = 0.95f;  ///< [m] above the character root at rest

struct BoneRest {
    std::string_view name;
    std::string_view parent;  ///< empty: child of the character root
    glm::vec3 localPosition;  ///< [m]
};

/// Every bone, parents before children.
inline constexpr std::array<BoneRest, 13> kSkeleton{{
    {kHips, "", {0.0f, kHipsHeight, 0.0f}},
    {kSpine, kHips, {0.0f, 0.25f, 0.0f}},
    {kHead, kSpine, {0.0f, 0.45f, 0.0f}},
    {kLeftUpperArm, kSpine, {-0.2f, 0.4f, 0.0f}},
    {kLeftLowerArm, kLeftUpperArm, {0.0f, -0.28f, 0.0f}},
    {kRightUpperArm, kSpine, {0.2f, 0.4f, 0.0f}},
    {kRightLowerArm, kRightUpperArm, {0.0f, -0.28f, 0.0f}},
    {kLeftUpperLeg, kHips, {-0.1f, -0.05f, 0.0f}},
    {kLeftLowerLeg, kLeftUpperLeg, {0.0f, -0.45f, 0.0f}},
    {kLeftFoot, kLeftLowerLeg, {0.0f, -0.42f, 0.0f}},
    {kRightUpperLeg, kHips, {0.1f, -0.05f, 0.0f}},
    {kRightLowerLeg, kRightUpperLeg, {0.0f, -0.45f, 0.0f}},
    {kRightFoot, kRightLowerLeg, {0.0f, -0.42f, 0.0f}},
}};

/// Creates the bones as child objects of `root` in their rest pose; returns the hips.
Transform& BuildSkeleton(World& world, Transform& root);

}  // namespace Corvane::Pilfero::Game::Humanoid
