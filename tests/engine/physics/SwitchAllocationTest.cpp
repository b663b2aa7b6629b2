// Counts every heap allocation in this test program, to prove that switching pooled colliders off
// and on again allocates nothing once each has been switched once. Kept in its own executable
// because it replaces the global operator new and the simulation library's allocator.
#include "CountedHeap.hpp"
#include "PhysicsTestSupport.hpp"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>

namespace {
void* CountedAlloc(std::size_t size) {
    engine::test::CountAllocation();
    return std::malloc(size);  // NOLINT(cppcoreguidelines-owning-memory)
}
void CountedFree(void* memory) {
    std::free(memory);  // NOLINT(cppcoreguidelines-owning-memory)
}
// Set before anything is allocated; blocks from before would be freed alike (both are malloc's).
const bool gCountsSimulation = (btAlignedAllocSetCustom(&CountedAlloc, &CountedFree), true);
}  // namespace

namespace engine::test {
namespace {

/// Counts the trigger reports reaching its object, without allocating.
class ReportCount final : public Component {
  public:
    int enters = 0;
    int exits = 0;

  protected:
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

class SwitchAllocationTest : public PhysicsTest {};

TEST_F(SwitchAllocationTest, SwitchingPooledCollidersOffAndOnAllocatesNothing) {
    std::vector<GameObject*> pool;
    // Traps: a trigger volume with a static base on a child, the first with a ball inside its
    // volume. (A dynamic body resting on a base would begin a new contact each time the base is
    // back, and the simulation allocates the arrays of each new contact pair.)
    for (int i = 0; i < 10; ++i) {
        GameObject& trap = Object("Trap", {3.0f * float(i), 0, 0});
        auto& zone = trap.AddComponent<BoxCollider>();
        zone.SetSize({2, 2, 2});
        zone.SetTrigger(true);
        Object("Base", {3.0f * float(i), -1.5f, 0}, &trap.GetTransform())
            .AddComponent<BoxCollider>()
            .SetSize({2, 1, 2});
        pool.push_back(&trap);
    }
    auto& ball = Sphere("Ball", {-0.5f, 0, 0}, 0.25f);
    auto& reports = ball.GetGameObject().AddComponent<ReportCount>();
    // Markers: a trigger riding on a kinematic body and a solid part of it, on children.
    for (int i = 0; i < 5; ++i) {
        GameObject& carrier = Object("Carrier", {3.0f * float(i), 0, 5});
        carrier.AddComponent<Rigidbody>().SetKinematic(true);
        carrier.AddComponent<SphereCollider>();
        GameObject& marker = Object("Marker", {3.0f * float(i), 1, 5}, &carrier.GetTransform());
        marker.AddComponent<SphereCollider>().SetTrigger(true);
        Object("Plate", {3.0f * float(i), -1, 5}, &marker.GetTransform()).AddComponent<BoxCollider>();
        pool.push_back(&marker);
    }
    // Pooled figures: a kinematic body with a part on its own object and one on a child.
    for (int i = 0; i < 5; ++i) {
        GameObject& figure = Object("Figure", {3.0f * float(i), 0, -5});
        figure.AddComponent<CapsuleCollider>();
        figure.AddComponent<Rigidbody>().SetKinematic(true);
        Object("Arm", {3.0f * float(i) + 0.5f, 1, -5}, &figure.GetTransform()).AddComponent<BoxCollider>();
        pool.push_back(&figure);
    }
    const auto cycle = [&] {
        for (GameObject* object : pool) object->SetActive(false);
        Steps(1);
        for (GameObject* object : pool) object->SetActive(true);
        Steps(1);
    };
    Steps(3);
    cycle();  // the first switch off and on may size what is kept for the next ones
    const int entersBefore = reports.enters;

    const std::size_t before = CountedAllocations();
    for (int i = 0; i < 10; ++i) cycle();
    ASSERT_TRUE(gCountsSimulation);
    EXPECT_EQ(CountedAllocations() - before, 0u);
    EXPECT_EQ(reports.enters - entersBefore, 10) << "the ball entered the first trap again each time";
    EXPECT_EQ(reports.exits, reports.enters - 1) << "and left it when switched off";
}

// A stage's trigger pairs can come to outnumber, late in play, all there were before (a resident's
// limbs walking into several zones at once): the step's pair lists keep room from the start.
TEST_F(SwitchAllocationTest, MoreTriggerPairsThanEverBeforeAllocateNothing) {
    auto& zone = Box("Zone", {0, 0, 50}, {10, 2, 10});
    zone.SetTrigger(true);
    auto& reports = zone.GetGameObject().AddComponent<ReportCount>();
    for (int i = 0; i < 100; ++i) Sphere("Limb", {float(i % 10) - 4.5f, 0, float(i / 10) - 4.5f}, 0.2f);
    // The zone keeps moving, so it stays in the broad phase's tree of moving objects (an object
    // moving between its trees allocates, once in a while, in the simulation library).
    for (int i = 0; i < 4; ++i) {
        zone.GetTransform().SetPosition({0, 0, 40.0f + float(i % 2)});
        Steps(1);
    }
    ASSERT_EQ(reports.enters, 0);

    const std::size_t before = CountedAllocations();
    zone.GetTransform().SetPosition({0, 0, 0});  // over all of them at once
    Steps(1);
    EXPECT_EQ(CountedAllocations() - before, 0u);
    EXPECT_EQ(reports.enters, 100);
}

}  // namespace
}  // namespace engine::test
