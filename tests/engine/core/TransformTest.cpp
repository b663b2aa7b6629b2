/*
 * Checks the arithmetic and the tree rules of transforms. Both start as roots of the active scene,
 * and tests then link them with SetParent, whose second argument chooses between keeping the world
 * pose and keeping the local one.
 */
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace engine::test {
namespace {

// Compares each component within 1e-4, as rotations leave small rounding errors, and prints both
// vectors on failure.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

class TransformTest : public ::testing::Test {
  protected:
    World world;
    Transform& parent = world.CreateGameObject("Parent").GetTransform();
    Transform& child = world.CreateGameObject("Child").GetTransform();
};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationScale) {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then translation: (0,0,1) doubles to (0,0,2), turns to
    // (2,0,0) and moves by 10 to (12,0,0).
    ExpectNear(child.Position(), {12, 0, 0});  // +Z turned 90 degrees about Y points to +X
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOnlyWhenAsked) {
    parent.SetPosition({5, 1, 0});
    parent.SetLocalEulerAngles({0, 45, 0});
    child.SetPosition({1, 2, 3});
    child.SetParent(&parent, true);
    ExpectNear(child.Position(), {1, 2, 3});
    child.SetParent(nullptr, true);
    ExpectNear(child.Position(), {1, 2, 3});
    const glm::vec3 local = child.LocalPosition();
    // Without keeping the world pose the local numbers stay and are read in the parent's space, so
    // the child moves in the world.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), local);
    ExpectNear(child.Position(), parent.TransformPoint(local));
}

TEST_F(TransformTest, SetForwardStaysUpright) {
    child.SetForward({1, 0.5f, 1});
    ExpectNear(glm::normalize(child.Forward()), glm::normalize(glm::vec3(1, 0.5f, 1)));
    EXPECT_NEAR(child.Right().y, 0.0f, 1e-5f) << "no roll: right stays level";
    const glm::vec3 before = child.Forward();
    // Straight up and the zero vector give no heading to stay upright with, so both calls leave
    // the rotation alone.
    child.SetForward({0, 1, 0});
    child.SetForward({0, 0, 0});
    ExpectNear(child.Forward(), before);
}

TEST_F(TransformTest, CannotParentUnderOwnDescendant) {
    child.SetParent(&parent);
    // This would close a loop in the tree, so it is refused and the existing link stays.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(TransformTest, RootsAndChildrenFollowReparenting) {
    // An object is listed as a scene root only while it has no parent.
    EXPECT_EQ(world.ActiveScene().RootObjects().size(), 2u);
    child.SetParent(&parent);
    EXPECT_EQ(world.ActiveScene().RootObjects().size(), 1u);
    EXPECT_EQ(parent.ChildCount(), 1u);
    child.SetParent(nullptr);
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(world.ActiveScene().RootObjects().size(), 2u);
}

}  // namespace
}  // namespace engine::test
