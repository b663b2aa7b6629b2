// Counts every heap allocation in this test program, to prove that a cone which keeps seeing and
// drawing the same scene allocates nothing. Kept in its own executable because it replaces the
// global operator new.
#include "ConeWorld.hpp"
#include "CountedHeap.hpp"

#include <gtest/gtest.h>

namespace Corvane::Tools {
namespace {

TEST(FieldOfViewAllocationTest, SeeingAndDrawingASteadySceneAllocatesNothing) {
    Testing::ConeWorld cone;
    cone.AddTarget("Burglar", Testing::ConeWorld::At(5, 3));
    cone.AddWall({4.5f, 1.0f, 4.0f}, {11.0f, 2.0f, 0.2f});  // a corner inside the cone
    cone.AddWall({-3.0f, 1.0f, 2.0f}, {0.2f, 2.0f, 3.0f});
    cone.Start();
    int seen = 0;
    cone.fov->onDetectTarget.Add(&seen, [&](engine::Transform*, bool state) { seen += state ? 1 : -1; });
    cone.Step(3);  // the first frames size the buffers
    ASSERT_EQ(cone.fov->VisibleTargets().size(), 1u);

    const std::size_t before = engine::test::CountedAllocations();
    for (int frame = 0; frame < 30; ++frame) {
        cone.fov->FindVisibleTargets(cone.fov->GetViewRadius());
        cone.fov->DrawFieldOfView(cone.fov->GetViewAngle(), cone.fov->GetViewRadius());
    }
    EXPECT_EQ(engine::test::CountedAllocations() - before, 0u);
    EXPECT_GT(cone.fov->ViewMesh()->VertexCount(), 137u) << "the walls' corners were traced";
}

TEST(FieldOfViewAllocationTest, ATargetComingAndGoingAllocatesNothingOnceSeenBefore) {
    Testing::ConeWorld cone;
    engine::GameObject& target = cone.AddTarget("Burglar", Testing::ConeWorld::At(0, 4));
    cone.Start();
    cone.Step(2);
    target.GetTransform().SetPosition(Testing::ConeWorld::At(90, 4));
    cone.Step(2);
    ASSERT_EQ(cone.events.size(), 2u);

    // The recorder's own list may grow; give it room first.
    cone.events.reserve(64);
    const std::size_t before = engine::test::CountedAllocations();
    for (int i = 0; i < 10; ++i) {
        target.GetTransform().SetPosition(Testing::ConeWorld::At(i % 2 == 0 ? 0.0f : 90.0f, 4));
        cone.fov->FindVisibleTargets(cone.fov->GetViewRadius());
    }
    EXPECT_EQ(engine::test::CountedAllocations() - before, 0u);
    EXPECT_EQ(cone.events.size(), 12u);
}

}  // namespace
}  // namespace Corvane::Tools
