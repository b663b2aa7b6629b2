/*
 * Checks how a transform's world pose follows from the poses above it, and who is told when it
 * changes. The fixture gives each test a fresh world with two separate root objects, and the tests
 * link them as they need. Writes go through local or world setters, and the results are compared
 * with values worked out by hand or rebuilt from the parent's pose. The last test attaches
 * watchers that count calls per slot, so a missing notice shows up as clearly as a repeated one.
 */
#include "engine/core/TransformWatcher.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <map>

namespace engine::test {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    // The tolerance is absolute and applies to each component on its own, which suits the small
    // coordinates used here.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

class TransformTest : public ::testing::Test {
  protected:
    // The world has to be declared before the two references, since members are initialised in
    // declaration order and both objects are made in it.
    World world;
    Transform& parent = world.CreateGameObject("Parent").GetTransform();
    Transform& child = world.CreateGameObject("Child").GetTransform();
};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationScale) {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
    // Scale is applied first, then rotation, then translation: (0,0,1) becomes (0,0,2), turns to
    // (2,0,0) and moves to (12,0,0). Translating before scaling would give a different x.
    child.SetLocalPosition({0, 0, 1});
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
    // Once detached the child is a root, so its local position equals its world position (1,2,3).
    // That value is what the next reparenting, which keeps the local pose, has to leave alone.
    child.SetParent(nullptr, true);
    ExpectNear(child.Position(), {1, 2, 3});
    const glm::vec3 local = child.LocalPosition();
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), local);
    ExpectNear(child.Position(), parent.TransformPoint(local));
}

TEST_F(TransformTest, SetForwardStaysUpright) {
    child.SetForward({1, 0.5f, 1});
    ExpectNear(glm::normalize(child.Forward()), glm::normalize(glm::vec3(1, 0.5f, 1)));
    EXPECT_NEAR(child.Right().y, 0.0f, 1e-5f) << "no roll: right stays level";
    const glm::vec3 before = child.Forward();
    // Neither straight up nor a zero vector defines an upright heading. After both calls the
    // forward has to be the one from before them.
    child.SetForward({0, 1, 0});
    child.SetForward({0, 0, 0});
    ExpectNear(child.Forward(), before);
}

TEST_F(TransformTest, CannotParentUnderOwnDescendant) {
    child.SetParent(&parent);
    // Accepting this would close a loop between the two, and any walk up the parents would go
    // round without end. The call has to leave both links as they were.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(TransformTest, RootsAndChildrenFollowReparenting) {
    EXPECT_EQ(world.ActiveScene().RootObjects().size(), 2u);
    // A root that gains a parent leaves the scene's root list, and one that loses its parent
    // returns to it, so the list shrinks to 1 and grows back to 2.
    child.SetParent(&parent);
    EXPECT_EQ(world.ActiveScene().RootObjects().size(), 1u);
    EXPECT_EQ(parent.ChildCount(), 1u);
    child.SetParent(nullptr);
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(world.ActiveScene().RootObjects().size(), 2u);
}

// World rotation and scale are cached with the matrix: every kind of write above a transform must
// reach it, whether its cache was read (warm) before the write or not.
TEST_F(TransformTest, CachedWorldPoseFollowsEveryWriteAbove) {
    Transform& grandchild = world.CreateGameObject("Grandchild", &child).GetTransform();
    Transform& other = world.CreateGameObject("Other").GetTransform();
    other.SetLocalEulerAngles({30, 0, 0});
    // An uneven scale on the second parent makes a scale left over from the first one stand out.
    other.SetLocalScale({1, 4, 1});
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"parent turns",
         [&] {
             parent.SetLocalEulerAngles({0, 40, 0});
         }},
        {"parent scales",
         [&] {
             parent.SetLocalScale({2, 3, 1});
         }},
        {"child turns in the world",
         [&] {
             child.SetRotation(EulerDegrees({10, 20, 0}));
         }},
        {"child position and rotation",
         [&] {
             child.SetLocalPositionAndRotation({1, 0, 0}, EulerDegrees({0, 0, 15}));
         }},
        {"child moves under another parent", [&] { child.SetParent(&other, false); }},
        {"the new parent turns",
         [&] {
             other.SetLocalEulerAngles({0, 0, 70});
         }},
    };
    child.SetParent(&parent, false);
    grandchild.SetLocalEulerAngles({5, 0, 0});
    grandchild.SetLocalScale({0.5f, 0.5f, 0.5f});
    for (const bool warm : {true, false})
        for (const auto& [what, write] : writes) {
            if (warm) (void)grandchild.Rotation();
            write();
            // The parent is looked up from the grandchild, and its pose read after the write, so
            // the expected values are built from the state the write left behind.
            const Transform& above = *grandchild.Parent();
            const glm::quat expected = above.Rotation() * grandchild.LocalRotation();
            // A quaternion and its negative describe the same rotation, so the dot product may be
            // 1 or -1. The absolute value accepts both.
            EXPECT_NEAR(std::abs(glm::dot(grandchild.Rotation(), expected)), 1.0f, 1e-5f) << what;
            // The expected world scale is the plain component by component product of the scales,
            // with no account taken of rotation between the levels.
            ExpectNear(grandchild.LossyScale(), above.LossyScale() * grandchild.LocalScale());
            ExpectNear(grandchild.Position(),
                       glm::vec3(above.LocalToWorld() * glm::vec4(grandchild.LocalPosition(), 1)));
        }
}

// Counts the moves each watched transform reports.
struct MoveCounter final : TransformWatcher {
    std::map<std::uint32_t, int> moves;
    // A slot enters the map at its first call, so comparing the whole map also proves that no
    // other slot was told.
    void OnTransformMoved(std::uint32_t slot) override { ++moves[slot]; }
};

TEST_F(TransformTest, WatchersHearOfMovesAboveAndABatchWalksEachSubtreeOnce) {
    // A chain of bones: parent > child > tip, each watched under its depth.
    Transform& tip = world.CreateGameObject("Tip", &child).GetTransform();
    child.SetParent(&parent, false);
    MoveCounter counter;
    parent.SetWatcher(&counter, 0);
    child.SetWatcher(&counter, 1);
    tip.SetWatcher(&counter, 2);

    parent.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(counter.moves, (std::map<std::uint32_t, int>{{0, 1}, {1, 1}, {2, 1}}));

    // Without a batch every bone written tells its whole subtree: tip hears of all three writes.
    counter.moves.clear();
    // The parent's write tells slots 0, 1 and 2, the child's tells 1 and 2, and the tip's tells 2
    // alone. That adds up to 1, 2 and 3.
    for (Transform* bone : {&parent, &child, &tip}) bone->SetLocalRotation(EulerDegrees({0, 10, 0}));
    EXPECT_EQ(counter.moves, (std::map<std::uint32_t, int>{{0, 1}, {1, 2}, {2, 3}}));

    // In a batch once each; the poses and versions still come out current.
    counter.moves.clear();
    const std::uint64_t tipVersion = tip.Version();
    {
        // The batch lasts as long as this object, so the inner braces decide where it ends. The
        // counts are compared after it has closed.
        const Transform::MoveBatch batch;
        for (Transform* bone : {&parent, &child, &tip}) bone->SetLocalRotation(EulerDegrees({0, 20, 0}));
    }
    EXPECT_EQ(counter.moves, (std::map<std::uint32_t, int>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_GT(tip.Version(), tipVersion);
    // Three turns of 20 degrees about Y add up to 60, and +Z turned by 60 degrees is (sin 60, 0,
    // cos 60).
    ExpectNear(tip.Forward(), glm::vec3(std::sin(glm::radians(60.0f)), 0, std::cos(glm::radians(60.0f))));

    // A read inside a batch makes the next write tell the subtree again, so nothing reads stale.
    counter.moves.clear();
    {
        const Transform::MoveBatch batch;
        child.SetLocalRotation(EulerDegrees({0, 0, 0}));
        // The parent and the tip still hold 20 degrees each and the child now 0, which makes 40.
        // This read comes between two writes on purpose: it brings the tip up to date, so the
        // parent's write below has to mark it again.
        ExpectNear(tip.Forward(), glm::vec3(std::sin(glm::radians(40.0f)), 0, std::cos(glm::radians(40.0f))));
        parent.SetLocalRotation(EulerDegrees({0, 0, 0}));
        ExpectNear(tip.Forward(), glm::vec3(std::sin(glm::radians(20.0f)), 0, std::cos(glm::radians(20.0f))));
    }
    // The child's write told slots 1 and 2, and the parent's write after the read told 0, 1 and 2.
    // Without the read in between, slots 1 and 2 would have stayed at one call each.
    EXPECT_EQ(counter.moves, (std::map<std::uint32_t, int>{{0, 1}, {1, 2}, {2, 2}}));

    // The counter is a local of this test while the transforms live on in the fixture's world, so
    // they have to let go of its address before it is destroyed.
    for (Transform* bone : {&parent, &child, &tip}) bone->SetWatcher(nullptr);
    parent.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(counter.moves.size(), 3u) << "no watcher is told once it stopped watching";
}

}  // namespace
}  // namespace engine::test
