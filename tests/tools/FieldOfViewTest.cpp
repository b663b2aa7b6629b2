// The cone of vision: who it sees (angle, reach, walls), what it reports as targets come and go,
// and the fan it draws, cut by walls.
#include "ConeWorld.hpp"

#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <optional>

namespace Corvane::Tools {
namespace {

using Testing::ConeWorld;

// One row of the sight table. The target is a sphere of radius 0.3, `wall` stays empty when
// nothing else stands in the scene, and `radiusFactor` scales the reach of 7.5, so 0.5 leaves
// 3.75. `seen` is checked against both the visible list and the recorded events.
struct SightCase {
    const char* name;
    glm::vec3 target;
    std::optional<std::pair<glm::vec3, glm::vec3>> wall;  // centre, size
    float radiusFactor;
    bool seen;
};

TEST(FieldOfViewSight, SeesWhatIsInsideTheConeWithNothingInBetween) {
    // Half the view angle is 45 / 2 = 22.5 degrees and that bound is exclusive: 22.4 is in, 22.5
    // is out on either side. The target's position decides, not its edge: at distance 5 a sphere
    // of 0.3 spans about 3.4 degrees each way, so part of it does lie inside the cone at 22.5. The
    // wall beside the line of sight covers x from 1 to 3, which leaves the line along x = 0 open.
    const SightCase cases[] = {
        {"straight ahead", ConeWorld::At(0, 5), std::nullopt, 1.0f, true},
        {"just inside half the angle", ConeWorld::At(22.4f, 5), std::nullopt, 1.0f, true},
        {"exactly at half the angle", ConeWorld::At(22.5f, 5), std::nullopt, 1.0f, false},
        {"exactly at half the angle, left", ConeWorld::At(-22.5f, 5), std::nullopt, 1.0f, false},
        {"outside the angle", ConeWorld::At(40, 3), std::nullopt, 1.0f, false},
        {"behind", ConeWorld::At(180, 2), std::nullopt, 1.0f, false},
        {"beyond the reach", ConeWorld::At(0, 8), std::nullopt, 1.0f, false},
        {"behind a wall", ConeWorld::At(0, 5), std::pair{glm::vec3(0, 1, 3), glm::vec3(4, 2, 0.2f)}, 1.0f,
         false},
        {"a wall beyond the target", ConeWorld::At(0, 4),
         std::pair{glm::vec3(0, 1, 6), glm::vec3(4, 2, 0.2f)}, 1.0f, true},
        {"a wall beside the line of sight", ConeWorld::At(0, 5),
         std::pair{glm::vec3(2, 1, 3), glm::vec3(2, 2, 0.2f)}, 1.0f, true},
        {"half the reach, too far", ConeWorld::At(0, 5), std::nullopt, 0.5f, false},
        {"half the reach, near enough", ConeWorld::At(0, 3), std::nullopt, 0.5f, true},
    };
    // Each row gets a world of its own, so the visible list and the events start empty.
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConeWorld cone;
        cone.AddTarget("Target", c.target);
        if (c.wall) cone.AddWall(c.wall->first, c.wall->second);
        cone.Start();
        // Set before the stepped frames, so they look with the scaled reach.
        cone.fov->SetFactor(c.radiusFactor);
        cone.Step(2);
        EXPECT_EQ(cone.fov->VisibleTargets().size(), c.seen ? 1u : 0u);
        // A target that was never in sight raises no event, not even a loss.
        EXPECT_EQ(cone.events.size(), c.seen ? 1u : 0u);
    }
}

// Events mark a change between one look and the next, so their number follows comings and goings
// and not frames: 20 frames in view give one entry, the move inside the cone adds none, the exit
// adds a loss and the return a new detection, three in all.
TEST(FieldOfViewSight, ATargetThatStaysInViewRaisesNothingMoreAndLeavingRaisesOneLoss) {
    ConeWorld cone;
    engine::GameObject& target = cone.AddTarget("Burglar", ConeWorld::At(0, 4));
    cone.Start();
    cone.Step(20);
    using Events = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(cone.events, (Events{{"Burglar", true}}));

    target.GetTransform().SetPosition(ConeWorld::At(10, 5));  // moves, still inside
    cone.Step(5);
    EXPECT_EQ(cone.events.size(), 1u);

    // 60 degrees is well past the half angle of 22.5 while 4 is still within reach, so the angle
    // alone causes the loss.
    target.GetTransform().SetPosition(ConeWorld::At(60, 4));
    cone.Step(10);
    EXPECT_EQ(cone.events, (Events{{"Burglar", true}, {"Burglar", false}}));

    target.GetTransform().SetPosition(ConeWorld::At(0, 4));
    cone.Step(3);
    EXPECT_EQ(cone.events.back(), (std::pair<std::string, bool>{"Burglar", true}));
    EXPECT_EQ(cone.events.size(), 3u);
}

TEST(FieldOfViewSight, SeveralCollidersOfOneObjectAreOneTarget) {
    ConeWorld cone;
    engine::GameObject& target = cone.AddTarget("Burglar", ConeWorld::At(0, 4));
    // A second sphere 1.5 above the first, on the same object. Targets are kept per object, so two
    // colliders in view must still give one entry and one event each way; counting colliders would
    // report the same name twice.
    auto& second = target.AddComponent<engine::SphereCollider>();
    second.SetRadius(0.2f);
    second.SetCenter({0.0f, 1.5f, 0.0f});
    cone.Start();
    cone.Step(5);
    ASSERT_EQ(cone.events.size(), 1u);
    EXPECT_EQ(cone.fov->VisibleTargets().size(), 1u);
    target.GetTransform().SetPosition(ConeWorld::At(90, 4));
    cone.Step(2);
    EXPECT_EQ(cone.events.size(), 2u) << "one loss, not two";
}

// Restart has to close what it opened: a listener that was told `true` for a target gets a `false`
// for it before the cone goes quiet, otherwise it would go on believing the target is in view.
TEST(FieldOfViewSight, RestartReportsEveryTargetInViewAsLostAndStopsLooking) {
    ConeWorld cone;
    cone.AddTarget("A", ConeWorld::At(-10, 3));
    cone.AddTarget("B", ConeWorld::At(10, 3));
    cone.Start();
    // Factor and colour are moved off their defaults first, so that the checks after Restart can
    // tell a reset from values that never changed. With 0.8 the reach is 6, which still covers
    // both targets at 3.
    cone.fov->SetFactor(0.8f);
    cone.fov->SetColor(engine::Color{1, 0, 0, 1});
    cone.Step(2);
    ASSERT_EQ(cone.events.size(), 2u);

    cone.fov->Restart(true);
    using Events = std::vector<std::pair<std::string, bool>>;
    // The losses come in the order in which the targets were found.
    EXPECT_EQ(cone.events, (Events{{"A", true}, {"B", true}, {"A", false}, {"B", false}}));
    EXPECT_TRUE(cone.fov->VisibleTargets().empty());
    EXPECT_FALSE(cone.fov->Enabled());
    EXPECT_FALSE(cone.renderer->Enabled()) << "no drawing either";
    EXPECT_EQ(cone.fov->CurrentColor(), engine::Color{});
    EXPECT_FLOAT_EQ(cone.fov->RadiusFactor(), 1.0f);
    cone.Step(5);
    EXPECT_EQ(cone.events.size(), 4u) << "a cone that is off sees nothing";

    cone.fov->SetActive(true);
    cone.Step(1);
    // Two found, two lost, two found again: Restart forgets the earlier targets, so they count as
    // new although neither has moved.
    EXPECT_EQ(cone.events.size(), 6u) << "switched on again, it finds both anew";
}

// Drawing tests share one cone per test, made anew by the fixture. They read the outline in world
// space from `ViewPoints` and the fan built from it, in the eye's local space, from `ViewMesh`.
class FieldOfViewDrawing : public ::testing::Test {
  protected:
    /// The outline point's distance from the apex, on the floor plane.
    static float Reach(const glm::vec3& p) { return glm::length(glm::vec2(p.x, p.z)); }
    // Not started here: a test may move the eye, add walls or change fields before it calls
    // `Start`.
    ConeWorld cone;
};

TEST_F(FieldOfViewDrawing, WithNothingInReachTheFanIsACircularSectorPushedForward) {
    // An apex away from the origin and a turned eye make a mix-up of world and local space show,
    // since the two no longer coincide.
    cone.eye->GetTransform().SetPosition({1.0f, 0.1f, -2.0f});
    cone.eye->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // looks along +X
    cone.Start();
    cone.Step(1);

    const auto points = cone.fov->ViewPoints();
    // 45 x 3 = 135 steps between rays, and one more ray to close the far edge.
    ASSERT_EQ(points.size(), 136u) << "3 rays per degree over 45 degrees, both edges included";
    const glm::vec3 apex = cone.eye->GetTransform().Position();
    for (const glm::vec3& p : points) EXPECT_NEAR(Reach(p - apex), 7.5f, 1e-3f);
    // atan2(x, z) gives the yaw from +Z. Looking along +X is yaw 90, so the outline runs from 67.5
    // to 112.5 degrees in rising order.
    EXPECT_NEAR(glm::degrees(std::atan2(points.front().x - apex.x, points.front().z - apex.z)), 90.0f - 22.5f,
                1e-3f);
    EXPECT_NEAR(glm::degrees(std::atan2(points.back().x - apex.x, points.back().z - apex.z)), 90.0f + 22.5f,
                1e-3f);

    const engine::render::Mesh& mesh = *cone.fov->ViewMesh();
    EXPECT_EQ(mesh.Name(), "View Mesh");
    EXPECT_EQ(cone.renderer->GetMesh().get(), &mesh);
    // The apex is vertex 0 and the 136 outline points follow. Each pair of neighbouring points
    // forms one triangle with the apex, hence 135 triangles.
    ASSERT_EQ(mesh.VertexCount(), 137u);
    EXPECT_EQ(mesh.IndexCount(), 135u * 3u);
    EXPECT_EQ(mesh.Positions()[0], glm::vec3(0.0f));
    // Outline point k is vertex k + 1, moved into the eye's space and pushed 0.1 along its forward
    // axis. The apex itself is not pushed.
    for (std::size_t k = 0; k < points.size(); ++k) {
        const glm::vec3 local = cone.eye->GetTransform().InverseTransformPoint(points[k]);
        EXPECT_LT(glm::length(mesh.Positions()[k + 1] - (local + glm::vec3(0, 0, 0.1f))), 1e-4f);
    }
    const auto indices = mesh.Indices();
    EXPECT_EQ((std::vector<std::uint32_t>(indices.begin(), indices.begin() + 6)),
              (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    ASSERT_TRUE(mesh.HasColors());
    EXPECT_FLOAT_EQ(mesh.Colors()[0].a, 1.25f) << "full at the apex";
    // Measured on the pushed vertex, so the rim lies slightly beyond 7.5: at the edge ray it is
    // about 7.59, which leaves an alpha near 0.24 and not exactly 0.25.
    const float rim = glm::length(mesh.Positions()[1]);
    EXPECT_NEAR(mesh.Colors()[1].a, 1.25f - rim / 7.5f, 1e-5f) << "fading towards the rim";
    EXPECT_EQ(mesh.Colors()[1].r, 1.0f);
    EXPECT_TRUE(mesh.HasNormals());
}

TEST_F(FieldOfViewDrawing, AWallCutsTheFanAndItsCornerGetsPointsOnBothSides) {
    // A wall across the cone from x = -1 to x = 10, its near face at z = 3.9: the rays right of
    // about -14.4 degrees stop on it, the ones left of it run to full reach.
    cone.AddWall({4.5f, 1.0f, 4.0f}, {11.0f, 2.0f, 0.2f});
    cone.Start();
    cone.Step(1);

    const auto points = cone.fov->ViewPoints();
    // 136 regular rays plus one point on each side of the corner at x = -1. The wall's other end
    // at x = 10 lies outside the cone and adds none.
    ASSERT_EQ(points.size(), 138u) << "one corner: two extra points";
    int onWall = 0;
    const glm::vec3* nearestToCorner = nullptr;
    for (const glm::vec3& p : points) {
        // A point counts as stopped when it falls short of the full reach by more than the
        // tolerance. The farthest point on the wall, at the right edge, is about 4.22 away, so the
        // two groups are clearly apart.
        const bool stopped = Reach(p) < 7.5f - 1e-3f;
        if (stopped) {
            ++onWall;
            EXPECT_NEAR(p.z, 3.9f, 1e-3f) << "a stopped ray ends on the wall's near face";
        } else {
            EXPECT_LT(p.x, -0.99f) << "only rays past the wall's end run to full reach";
        }
        if (nearestToCorner == nullptr ||
            glm::length(p - glm::vec3(-1, 0, 3.9f)) < glm::length(*nearestToCorner - glm::vec3(-1, 0, 3.9f)))
            nearestToCorner = &p;
    }
    // From about -14.4 to 22.5 degrees there are some 110 rays, so 80 leaves room to spare and
    // still fails if a large part of the fan passes through the wall.
    EXPECT_GT(onWall, 80);
    ASSERT_NE(nearestToCorner, nullptr);
    EXPECT_LT(glm::length(*nearestToCorner - glm::vec3(-1, 0, 3.9f)), 0.05f)
        << "the bisection finds the corner to within a few centimetres";
    EXPECT_EQ(cone.fov->ViewMesh()->VertexCount(), 139u);
}

// Facing any way (fans across the axes included), and with the walls moving between rebuilds,
// every outline point is where a ray through the whole world from the apex stops.
TEST_F(FieldOfViewDrawing, EveryOutlinePointIsWhereARayThroughTheWholeWorldStops) {
    // A room around the apex with a pillar in it; the far wall is beyond reach on one side.
    cone.AddWall({0.0f, 1.0f, 5.0f}, {12.0f, 2.0f, 0.2f});
    // The side towards -X stays open, so some fans also have rays that meet nothing.
    cone.AddWall({5.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 12.0f});
    cone.AddWall({0.0f, 1.0f, -4.0f}, {12.0f, 2.0f, 0.2f});
    engine::GameObject& pillar = cone.AddWall({2.0f, 1.0f, 2.0f}, {0.6f, 2.0f, 0.6f});
    cone.eye->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    cone.Start();
    for (float yaw : {0.0f, 45.0f, 80.0f, 90.0f, 135.0f, 180.0f, -100.0f, 270.0f}) {
        // At (2, 2) the pillar stands in the middle of the fan of yaw 45, at (-1.5, -2) it is
        // outside that fan. An outline kept from the previous position would therefore disagree
        // with the ray cast below.
        for (const glm::vec3& pillarAt : {glm::vec3(2.0f, 1.0f, 2.0f), glm::vec3(-1.5f, 1.0f, -2.0f)}) {
            SCOPED_TRACE(testing::Message()
                         << "yaw " << yaw << ", pillar at " << pillarAt.x << ", " << pillarAt.z);
            cone.eye->GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
            pillar.GetTransform().SetPosition(pillarAt);
            cone.Step(1);
            const glm::vec3 apex = cone.eye->GetTransform().Position();
            const auto points = cone.fov->ViewPoints();
            // Corners in view add points to the regular 136, so this is a lower bound.
            ASSERT_GE(points.size(), 136u);
            for (const glm::vec3& p : points) {
                const glm::vec3 along = p - apex;
                engine::RaycastHit hit;
                // Cast to the full reach, not just to the point: an outline point that ends too
                // early in open space then fails the length check, and one that runs through a
                // wall fails the distance to the hit.
                if (cone.physics.Raycast(apex, along, 7.5f, hit, engine::LayerBit(ConeWorld::kWallLayer)))
                    EXPECT_LT(glm::length(hit.point - p), 1e-3f);
                else
                    EXPECT_NEAR(glm::length(along), 7.5f, 1e-3f);
            }
        }
    }
}

TEST_F(FieldOfViewDrawing, RedShowsAtOnceAndTheNextRebuildKeepsItsFadingAlpha) {
    cone.Start();
    cone.Step(1);
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    cone.fov->SetColor(red);
    // SetColor writes the whole colour, alpha included, into the existing vertices without waiting
    // for a frame, so the fade is gone until the next rebuild.
    for (const engine::Color& c : cone.fov->ViewMesh()->Colors()) ASSERT_EQ(c, red);
    cone.Step(1);
    const engine::render::Mesh& mesh = *cone.fov->ViewMesh();
    for (std::size_t k = 0; k < mesh.VertexCount(); ++k) {
        const engine::Color c = mesh.Colors()[k];
        ASSERT_EQ(glm::vec3(c.r, c.g, c.b), glm::vec3(1, 0, 0));
        // The rebuild keeps the red and computes alpha again from the distance to the apex: 1.25
        // at vertex 0, about 0.24 at the rim.
        ASSERT_NEAR(c.a, 1.25f - glm::length(mesh.Positions()[k]) / 7.5f, 1e-5f);
    }
}

TEST_F(FieldOfViewDrawing, HalfTheRadiusFactorHalvesTheDrawnCone) {
    cone.Start();
    cone.fov->SetFactor(0.5f);
    cone.Step(1);
    // 7.5 x 0.5 = 3.75.
    for (const glm::vec3& p : cone.fov->ViewPoints()) ASSERT_NEAR(Reach(p), 3.75f, 1e-3f);
}

TEST_F(FieldOfViewDrawing, AResolutionTooLowForTheAngleDrawsNothingAndSaysSoOnce) {
    engine::log::ScopedLogCapture capture;
    // Less than one step between rays leaves no triangle to draw. The value goes in before
    // `Start`, so no earlier frame has built a fan.
    cone.fov->_meshResolution = 0.01f;  // 0.45 rays over 45 degrees
    cone.Start();
    cone.Step(3);
    EXPECT_EQ(cone.fov->ViewMesh()->VertexCount(), 0u);
    // Three frames were stepped and one error is expected, so the cone must remember that it has
    // already complained.
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 1u);
    EXPECT_TRUE(
        capture.Contains(engine::log::Level::Error,
                         "FieldOfView -> DrawFieldOfView -> Eye: _meshResolution 0.01 x _viewAngle 45"));
}

TEST(FieldOfViewDirection, AnglesAreYawsFromForwardAndLocalOnesAddTheApexYaw) {
    ConeWorld cone;
    cone.eye->GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    const glm::vec3 global = cone.fov->DirFromAngle(90.0f, true);
    EXPECT_LT(glm::length(global - glm::vec3(1, 0, 0)), 1e-6f);
    // The same direction reached the other way: 60 plus the eye's yaw of 30 is 90, which is +X.
    const glm::vec3 local = cone.fov->DirFromAngle(60.0f, false);
    EXPECT_LT(glm::length(local - glm::vec3(1, 0, 0)), 1e-5f);
}

}  // namespace
}  // namespace Corvane::Tools
