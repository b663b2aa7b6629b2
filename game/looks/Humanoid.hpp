#pragma once
/// A low-poly figure dressed onto a skeleton: one piece (box, capsule or sphere) per bone,
/// parented to that bone so it follows the animation. Pieces share unit meshes and one material,
/// each with its own tint, so a crowd of figures draws in a handful of instanced calls. A nose on
/// the head's +Z side shows from above which way the figure faces.

#include "engine/core/Color.hpp"

#include <memory>
#include <string>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace engine::render {
class Material;
}  // namespace engine::render

namespace Corvane::Pilfero::Game::Looks {

using engine::Color;
using engine::Transform;
using engine::World;
using engine::render::Material;

/// Names of the bones to dress. Hands and feet are optional ends: without them the lower limb is
/// as long as the upper one.
struct HumanoidBoneNames {
    std::string hips = "Hips";
    std::string spine = "Spine";
    std::string head = "Head";
    std::string leftUpperArm = "LeftUpperArm";
    std::string leftLowerArm = "LeftLowerArm";
    std::string leftHand = "LeftHand";
    std::string rightUpperArm = "RightUpperArm";
    std::string rightLowerArm = "RightLowerArm";
    std::string rightHand = "RightHand";
    std::string leftUpperLeg = "LeftUpperLeg";
    std::string leftLowerLeg = "LeftLowerLeg";
    std::string leftFoot = "LeftFoot";
    std::string rightUpperLeg = "RightUpperLeg";
    std::string rightLowerLeg = "RightLowerLeg";
    std::string rightFoot = "RightFoot";
};

struct HumanoidLook {
    std::shared_ptr<Material> material;  ///< shared by every piece [required]
    Color skin{0.96f, 0.78f, 0.62f, 1.0f};
    Color hair{0.3f, 0.2f, 0.12f, 1.0f};
    Color shirt{0.85f, 0.25f, 0.2f, 1.0f};
    Color trousers{0.2f, 0.25f, 0.4f, 1.0f};
    Color shoes{0.15f, 0.12f, 0.1f, 1.0f};
    float limbThickness = 0.12f;  ///< world units
    float torsoWidth = 0.36f;
    float torsoDepth = 0.22f;
    float headSize = 0.28f;
};

/// Adds the pieces under the bones found (by name, anywhere below and including `skeletonRoot`).
/// Missing bones are logged and skipped. Returns the number of pieces made.
int DressHumanoid(Transform& skeletonRoot, const HumanoidBoneNames& bones, const HumanoidLook& look);

/// A standing skeleton of empty bone objects named by `bones`, `height` tall (feet at y = 0 of
/// the returned hips' parent), facing +Z, for figures without an animation rig.
Transform& CreateHumanoidSkeleton(World& world, Transform* parent, const HumanoidBoneNames& bones = {},
                                  float height = 1.7f);

}  // namespace Corvane::Pilfero::Game::Looks
