// The patrol path: the order its loop modes visit the points in, and the frame that keeps the
// points where the resident was placed.
#include "game/enemies/EnemyCharacterMovePath.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <vector>

namespace Corvane::Pilfero::Game {
namespace {

// Checks the order in which a patrol path hands out its points and the fixed frame those points
// are measured from. The fixture nests the path in a resident at (10, 0, 5), whose parent is a
// common root. Points are set first, Initialize follows, and each GetNextMovePoint call then
// advances a cursor that starts before the first point. Its flag chooses between world positions,
// offset by the frame, and the points as they were given.
class EnemyCharacterMovePathTest : public ::testing::Test {
  protected:
    /// Residents / Resident / Path, the resident placed at (10, 0, 5).
    EnemyCharacterMovePathTest() {
        engine::World::ConstructionScope scope(world);
        residents = &world.CreateGameObject("Residents");
        resident = &world.CreateGameObject("Resident", &residents->GetTransform());
        resident->GetTransform().SetPosition({10.0f, 0.0f, 5.0f});
        engine::GameObject& pathObject = world.CreateGameObject("Path", &resident->GetTransform());
        path = &pathObject.AddComponent<EnemyCharacterMovePath>();
    }

    /// The indices of the next `count` points, read back from their x coordinates.
    std::vector<int> Visits(int pointCount, int loopType, int count) {
        // Point i lies at x = i, so the x read back is the index itself. The points are asked for
        // without the frame's offset, which would add 10 to each.
        std::vector<glm::vec3> points;
        for (int i = 0; i < pointCount; ++i) points.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
        path->SetPoints(points);
        path->_loopType = loopType;
        // Initialising again also starts the cursor afresh, so one test can call this helper twice
        // with different modes.
        path->Initialize();
        std::vector<int> visits;
        for (int i = 0; i < count; ++i) visits.push_back(static_cast<int>(path->GetNextMovePoint(false).x));
        return visits;
    }

    engine::World world;
    engine::GameObject* residents = nullptr;
    engine::GameObject* resident = nullptr;
    EnemyCharacterMovePath* path = nullptr;
};

TEST_F(EnemyCharacterMovePathTest, EachLoopModeVisitsThePointsInItsOrder) {
    struct Case {
        const char* name;
        int points;
        int loopType;
        std::vector<int> visits;
    };
    // Turning round uses up a step at the end point: after 0, 1, 2 the next call only reverses and
    // gives 2 again, then 1. With a single point both ends are the same, so the answer stays 0.
    const Case cases[] = {
        {"restart", 3, 0, {0, 1, 2, 0, 1, 2, 0}},
        {"back and forth: each end twice", 3, 1, {0, 1, 2, 2, 1, 0, 0, 1, 2, 2}},
        {"back and forth over two", 2, 1, {0, 1, 1, 0, 0, 1}},
        {"incremental", 3, 2, {0, 1, 2, 0, 1, 2, 0}},
        {"an unknown mode is incremental", 3, 7, {0, 1, 2, 0, 1}},
        {"one point, restart", 1, 0, {0, 0, 0}},
        {"one point, back and forth", 1, 1, {0, 0, 0, 0}},
        {"one point, incremental", 1, 2, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Visits(c.points, c.loopType, static_cast<int>(c.visits.size())), c.visits);
    }
}

TEST_F(EnemyCharacterMovePathTest, IncrementalKeepsCountingPastTheEndWhileBackAndForthTurns) {
    // Five calls take the index from -1 to 4, and 4 modulo 3 points is point 1.
    Visits(3, EnemyCharacterMovePath::kLoopIncremental, 5);
    EXPECT_EQ(path->CurrentPointIndex(), 4) << "beyond the last point; the point wraps";
    EXPECT_EQ(path->CurrentPoint(), glm::vec3(1, 0, 0));
    // The four visits are 0, 1, 2, 2, so the index is held at 2 where a plain counter would have
    // reached 3.
    Visits(3, EnemyCharacterMovePath::kLoopBackAndForth, 4);
    EXPECT_EQ(path->CurrentPointIndex(), 2);
}

TEST_F(EnemyCharacterMovePathTest, RestartPutsTheCursorBeforeTheFirstPoint) {
    // The visits are 0, 1, 2, 2, 1, which leaves the direction reversed. The restart has to reset
    // that direction as well as the index, or the walk would not go 0, 1 again.
    Visits(3, EnemyCharacterMovePath::kLoopBackAndForth, 5);  // on its way back
    path->Restart(true);
    EXPECT_EQ(path->CurrentPointIndex(), -1);
    EXPECT_FALSE(path->CurrentPoint().has_value());
    EXPECT_EQ(path->GetNextMovePoint(false).x, 0.0f);
    EXPECT_EQ(path->GetNextMovePoint(false).x, 1.0f) << "walking forward again";
}

TEST_F(EnemyCharacterMovePathTest, ThePointsStayWhereTheResidentWasPlacedWhenItMoves) {
    engine::Transform& frame = path->GetTargetTransform();
    EXPECT_EQ(frame.GetGameObject().Name(), "Path_TargetPoint");
    // As a sibling of the resident the frame is not carried along when the resident walks; as its
    // child it would drag the whole route with it.
    EXPECT_EQ(frame.Parent(), &residents->GetTransform()) << "lifted out of the resident";
    EXPECT_EQ(frame.Position(), glm::vec3(10, 0, 5));

    const std::vector<glm::vec3> points = {glm::vec3(0, 0, 0), glm::vec3(2, 0, -1)};
    path->SetPoints(points);
    path->Initialize();
    resident->GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
    // Point 1 is (2, 0, -1) and the frame is still at (10, 0, 5), giving (12, 0, 4). Had the frame
    // followed the resident, the answer would be (-1, 0, -1).
    EXPECT_EQ(path->GetMovePoint(1, true), glm::vec3(12, 0, 4));
    EXPECT_EQ(path->GetMovePoint(3, false), glm::vec3(2, 0, -1)) << "indices wrap";
}

TEST_F(EnemyCharacterMovePathTest, AnEmptyPathSaysSoAndYieldsItsOrigin) {
    engine::log::ScopedLogCapture capture;
    path->Initialize();
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error,
                                 "EnemyCharacterMovePath -> Initialize -> Path: _movePathPoints is empty"));
    // An index cannot be wrapped by a count of zero, so an empty path needs its own answer: the
    // frame's position, the same on each call.
    EXPECT_EQ(path->GetNextMovePoint(true), glm::vec3(10, 0, 5));
    EXPECT_EQ(path->GetNextMovePoint(true), glm::vec3(10, 0, 5));
}

}  // namespace
}  // namespace Corvane::Pilfero::Game
