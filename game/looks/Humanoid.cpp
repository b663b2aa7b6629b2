/*
 * Puts simple coloured meshes on a skeleton's bones, and can also build a bare skeleton to put
 * them on. Dressing looks bones up by name, measures the vector from a bone to the next one in
 * that bone's local space, and stretches a unit mesh along it. The pieces become children of their
 * bones, so they move along without further updates. A skeleton from CreateHumanoidSkeleton must
 * be dressed with the same bone names, since names are the only link between the two steps.
 */
#include "game/looks/Humanoid.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/procedural/UnitShapes.hpp"

#include <glm/glm.hpp>

#include <cmath>
#include <string_view>

namespace Corvane::Pilfero::Game::Looks {

using namespace engine;
using namespace engine::render;

namespace {

// Depth-first search that tests a parent before its children; when two objects share a name, the
// first one reached wins.
Transform* FindBone(Transform& root, std::string_view name) {
    // An empty name stands for "no such bone"; without this check it would match an unnamed
    // object.
    if (name.empty()) return nullptr;
    if (root.GetGameObject().Name() == name) return &root;
    for (Transform* child : root.Children())
        if (Transform* found = FindBone(*child, name)) return found;
    return nullptr;
}

// Rotation that turns +Y onto `direction`, which must have unit length. The cross product gives
// the axis and the sine, the dot product the cosine: for (1, 0, 0) the axis is -Z and the angle 90
// degrees.
glm::quat YTo(const glm::vec3& direction) {
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 axis = glm::cross(up, direction);
    const float s = glm::length(axis);
    // Parallel vectors have no cross product to use as an axis, and dividing by s would fail.
    // Straight up needs no turn; straight down takes a half turn about X.
    if (s < 1e-6f)
        return glm::dot(up, direction) >= 0.0f ? glm::quat(1, 0, 0, 0)
                                               : glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
    return glm::angleAxis(std::atan2(s, glm::dot(up, direction)), axis / s);
}

// Carries the root, the look and the piece count through one dressing pass. It holds references,
// so it must not outlive the arguments it was built from.
class Dresser {
  public:
    Dresser(Transform& root, const HumanoidLook& look) : root_(root), look_(look) {}

    // Returns null for a missing bone in either case; `required` only decides whether a warning is
    // logged.
    Transform* Bone(const std::string& name, bool required) {
        Transform* bone = FindBone(root_, name);
        if (bone == nullptr && required)
            log::Warning("Humanoid", "DressHumanoid", "bone '{}' not found under '{}'; its piece is skipped",
                         name, root_.GetGameObject().Name());
        return bone;
    }

    /// A piece under `bone` running from the bone to `end` (bone-local), `thickness` wide.
    void Segment(Transform& bone, const glm::vec3& localEnd, const glm::vec2& thickness,
                 const std::shared_ptr<Mesh>& mesh, const Color& color) {
        const float length = glm::length(localEnd);
        // Bones in the same place give no direction to normalise, so no piece is made.
        if (length < 1e-4f) return;
        // Centred halfway along the vector, with the unit mesh's Y stretched to the full length;
        // thickness.x goes to local X and thickness.y to local Z.
        Piece(bone, localEnd * 0.5f, YTo(localEnd / length), glm::vec3(thickness.x, length, thickness.y),
              mesh, color);
    }

    void Piece(Transform& bone, const glm::vec3& localPosition, const glm::quat& localRotation,
               const glm::vec3& scale, const std::shared_ptr<Mesh>& mesh, const Color& color) {
        World& world = bone.GetGameObject().GetWorld();
        GameObject& piece = world.CreateGameObject(bone.GetGameObject().Name() + " Look", &bone);
        // Takes over the bone's layer, so the piece is treated like the rest of the figure
        // wherever layers matter.
        piece.SetLayer(bone.GetGameObject().Layer());
        Transform& t = piece.GetTransform();
        t.SetLocalPosition(localPosition);
        t.SetLocalRotation(localRotation);
        t.SetLocalScale(scale);
        // The mesh and material are shared; the colour is set on this renderer alone, not on the
        // material.
        piece.AddComponent<MeshRenderer>(mesh, look_.material).SetTint(color);
        ++made_;
    }

    /// Bone-local vector to `end`, or the fallback when there is no end bone.
    static glm::vec3 Towards(const Transform& bone, const Transform* end, const glm::vec3& fallback) {
        // The end's world position is brought into the bone's space, so this also works when `end`
        // is not a direct child. The fallback must already be bone-local.
        return end != nullptr ? bone.InverseTransformPoint(end->Position()) : fallback;
    }

    int Made() const { return made_; }

  private:
    Transform& root_;
    const HumanoidLook& look_;
    int made_ = 0;
};

}  // namespace

int DressHumanoid(Transform& skeletonRoot, const HumanoidBoneNames& bones, const HumanoidLook& look) {
    // Checked before anything is created, so a failed call leaves the skeleton untouched.
    if (!look.material) {
        log::Error("Humanoid", "DressHumanoid", "'{}': no material given; nothing dressed",
                   skeletonRoot.GetGameObject().Name());
        return 0;
    }
    // Existing pieces are not looked for: dressing the same skeleton again adds a second set.
    Dresser d(skeletonRoot, look);
    const float limb = look.limbThickness;
    const glm::vec2 torso(look.torsoWidth, look.torsoDepth);

    Transform* hips = d.Bone(bones.hips, true);
    Transform* spine = d.Bone(bones.spine, true);
    Transform* head = d.Bone(bones.head, true);
    // The fallback lengths here and for the spine match the offsets CreateHumanoidSkeleton uses at
    // its default height.
    if (hips != nullptr)
        d.Segment(*hips, Dresser::Towards(*hips, spine, {0.0f, 0.2f, 0.0f}), torso, UnitBox(), look.trousers);
    if (spine != nullptr)
        d.Segment(*spine, Dresser::Towards(*spine, head, {0.0f, 0.38f, 0.0f}), torso * glm::vec2(1.05f, 1.0f),
                  UnitBox(), look.shirt);
    if (head != nullptr) {
        const float s = look.headSize;
        d.Piece(*head, {0.0f, s * 0.55f, 0.0f}, glm::quat(1, 0, 0, 0), glm::vec3(s), UnitSphere(), look.skin);
        // Slightly wider than the head but flatter, higher and moved back, so the face stays
        // uncovered on the +Z side.
        d.Piece(*head, {0.0f, s * 0.78f, -s * 0.06f}, glm::quat(1, 0, 0, 0),
                glm::vec3(s * 1.04f, s * 0.55f, s * 0.96f), UnitSphere(), look.hair);
        d.Piece(*head, {0.0f, s * 0.5f, s * 0.5f}, glm::quat(1, 0, 0, 0),
                glm::vec3(s * 0.16f, s * 0.2f, s * 0.22f), UnitBox(), look.skin);
    }

    // Points into `bones` and `look` instead of copying names and colours; valid only during this
    // call.
    struct Limb {
        const std::string* upper;
        const std::string* lower;
        const std::string* end;
        const Color* upperColor;
        const Color* lowerColor;
        bool leg;
    };
    const Limb limbs[] = {
        {&bones.leftUpperArm, &bones.leftLowerArm, &bones.leftHand, &look.shirt, &look.skin, false},
        {&bones.rightUpperArm, &bones.rightLowerArm, &bones.rightHand, &look.shirt, &look.skin, false},
        {&bones.leftUpperLeg, &bones.leftLowerLeg, &bones.leftFoot, &look.trousers, &look.trousers, true},
        {&bones.rightUpperLeg, &bones.rightLowerLeg, &bones.rightFoot, &look.trousers, &look.trousers, true},
    };
    for (const Limb& l : limbs) {
        Transform* upper = d.Bone(*l.upper, true);
        Transform* lower = d.Bone(*l.lower, true);
        Transform* end = d.Bone(*l.end, false);
        // Legs are thicker than arms: 0.15 against 0.12 by default, and the lower part of a limb
        // takes 0.9 of that.
        const float thickness = l.leg ? limb * 1.25f : limb;
        // Does double duty: the direction used when the lower bone is missing, and, once measured,
        // the fallback for a lower limb without an end bone.
        glm::vec3 upperVector(0.0f, -0.3f, 0.0f);
        if (upper != nullptr) {
            upperVector = Dresser::Towards(*upper, lower, upperVector);
            d.Segment(*upper, upperVector, glm::vec2(thickness), UnitCapsule(), *l.upperColor);
        }
        if (lower != nullptr) {
            const glm::vec3 lowerVector = Dresser::Towards(*lower, end, upperVector);
            d.Segment(*lower, lowerVector, glm::vec2(thickness * 0.9f), UnitCapsule(), *l.lowerColor);
            if (l.leg) {
                // A shoe at the end of the shin, pointing forward so the gait reads from above.
                const glm::vec3 ankle = lowerVector;
                // Parented to the shin and placed in its axes, so it follows the shin and ignores
                // any turn of the foot bone. With a thickness of 0.15 it is 0.27 long and sits
                // 0.0525 forward.
                d.Piece(*lower, ankle + glm::vec3(0.0f, 0.0f, thickness * 0.35f), glm::quat(1, 0, 0, 0),
                        glm::vec3(thickness * 0.9f, thickness * 0.5f, thickness * 1.8f), UnitBox(),
                        look.shoes);
            }
        }
    }
    // A complete skeleton gives 15: hips, spine, three on the head, eight limb parts and two
    // shoes.
    return d.Made();
}

Transform& CreateHumanoidSkeleton(World& world, Transform* parent, const HumanoidBoneNames& bones,
                                  float height) {
    // The offsets below are written for a 1.7 tall figure. A height of 0.85 halves them all; zero
    // or less keeps them unscaled.
    const float k = height > 0.0f ? height / 1.7f : 1.0f;
    auto bone = [&](const std::string& name, Transform* under, const glm::vec3& local) -> Transform& {
        Transform& t = world.CreateGameObject(name, under).GetTransform();
        t.SetLocalPosition(local * k);
        return t;
    };
    // Parents come before children, because each call needs the transform it hangs under. The leg
    // offsets add up so that the foot bones end 0.08 above the parent's origin at the default
    // height.
    Transform& hips = bone(bones.hips, parent, {0.0f, 0.95f, 0.0f});
    Transform& spine = bone(bones.spine, &hips, {0.0f, 0.2f, 0.0f});
    bone(bones.head, &spine, {0.0f, 0.38f, 0.0f});
    // One pass per side; the left bones get negative x.
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        Transform& upperArm =
            bone(left ? bones.leftUpperArm : bones.rightUpperArm, &spine, {side * 0.23f, 0.34f, 0.0f});
        Transform& lowerArm =
            bone(left ? bones.leftLowerArm : bones.rightLowerArm, &upperArm, {side * 0.04f, -0.28f, 0.0f});
        bone(left ? bones.leftHand : bones.rightHand, &lowerArm, {side * 0.02f, -0.25f, 0.02f});
        Transform& upperLeg =
            bone(left ? bones.leftUpperLeg : bones.rightUpperLeg, &hips, {side * 0.1f, 0.02f, 0.0f});
        Transform& lowerLeg =
            bone(left ? bones.leftLowerLeg : bones.rightLowerLeg, &upperLeg, {0.0f, -0.47f, 0.0f});
        bone(left ? bones.leftFoot : bones.rightFoot, &lowerLeg, {0.0f, -0.42f, 0.0f});
    }
    return hips;
}

}  // namespace Corvane::Pilfero::Game::Looks
