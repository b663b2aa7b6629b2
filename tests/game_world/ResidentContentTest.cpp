// The shipped residents: the template's wiring, layers and cone, the sleeper, and the residents
// placed in the shipped levels.
#include "GameWorldFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/enemies/EnemySleepingZone.hpp"
#include "game/enemies/LevelEnemiesController.hpp"
#include "project/game/GameLayers.hpp"
#include "project/game/LevelStageItem.hpp"
#include "project/game/ragdoll/CharacterAnimation.hpp"

#include <set>

namespace Corvane::GameWorld {
namespace {

using Pilfero::Game::EnemyCharacterController;
using Project::GameLayers;

// The tests check what Spawn makes from the shipped paths, so a change to the content alone, with
// no code touched, can fail them.
class ResidentContentTest : public GameWorldFixture {};

// Nothing here calls Initialize, Restart or SetActive, so the checks see the resident as Spawn
// leaves it. That is why the cone and the walking must still be off at the end.
TEST_F(ResidentContentTest, TheResidentIsWiredToItsPartsOnItsOwnLayerAndWaitsForItsStage) {
    engine::GameObject& object = Spawn("characters/Resident");
    auto* resident = object.GetComponent<EnemyCharacterController>();
    ASSERT_NE(resident, nullptr);
    EXPECT_EQ(resident->_transform.Get(), &object.GetTransform());
    EXPECT_NE(resident->GetEnemyMoveController(), nullptr);
    EXPECT_NE(resident->GetEnemyAnimatorController(), nullptr);
    EXPECT_NE(resident->GetViewPoint(), nullptr);
    ASSERT_TRUE(resident->_ragdollItem);
    EXPECT_EQ(resident->_ragdollItem->GetGameObject().Name(), "Body");
    EXPECT_EQ(resident->GetEnemyMoveController()->GetRotationTransform(), &object.GetTransform())
        << "the whole figure turns, its cone with it";
    // The resident's two layer fields hold masks made with Bit, while Layer() on the objects below
    // is compared with the plain layer. Mixing the two forms would compare different numbers.
    EXPECT_EQ(resident->_defaultLayer, GameLayers::Bit(GameLayers::Enemy));
    EXPECT_EQ(resident->_deadBodyLayer, GameLayers::Bit(GameLayers::DeadBody));
    std::vector<engine::Transform*> figure;
    object.GetComponentsInChildren(figure, true);
    for (const engine::Transform* t : figure)
        EXPECT_EQ(t->GetGameObject().Layer(), GameLayers::Enemy) << t->GetGameObject().Name();

    Tools::FieldOfView* fov = resident->GetFieldOfView();
    ASSERT_NE(fov, nullptr);
    EXPECT_EQ(fov->_targetMask, GameLayers::Bit(GameLayers::Player));
    EXPECT_EQ(fov->_obstacleMask, GameLayers::Bit(GameLayers::Walls));
    // Resolution times angle stands for the number of rays across the cone. Both values come from
    // the template, so narrowing the angle may need a higher resolution to stay above the bound.
    EXPECT_GE(fov->_meshResolution * fov->GetViewAngle(), 0.5f) << "at least one ray";
    ASSERT_TRUE(fov->_viewMeshFilter);
    // The filter has to hold the same mesh that the field of view reports as its own, or the cone
    // drawn would not be the one it computes.
    EXPECT_EQ(fov->_viewMeshFilter->GetMesh(), fov->ViewMesh());
    ASSERT_TRUE(fov->_viewMeshFilter->SharedMaterial());
    EXPECT_TRUE(fov->_viewMeshFilter->SharedMaterial()->IsTransparent());
    EXPECT_FALSE(fov->Enabled()) << "no cone before its stage starts";
    EXPECT_FALSE(resident->GetEnemyMoveController()->Enabled()) << "and no walking";

    std::vector<engine::render::MeshRenderer*> pieces;
    // The node is looked up by its path from the root, so renaming Body or Hips in the template
    // means changing this string too.
    object.GetTransform().Find("Body/Hips")->GetGameObject().GetComponentsInChildren(pieces, true);
    EXPECT_GT(pieces.size(), 10u) << "the figure is dressed onto the animated skeleton";
}

TEST_F(ResidentContentTest, TheSleeperLiesAsleepWithoutAPathUntilTheAlarmWakesIt) {
    engine::GameObject& object = Spawn("characters/SleepingResident");
    auto* sleeper = object.GetComponent<EnemyCharacterController>();
    ASSERT_NE(sleeper, nullptr);
    EXPECT_EQ(sleeper->GetEnemyMoveController()->GetMovePath(), nullptr);
    EXPECT_LT(sleeper->GetFieldOfView()->GetViewRadius(), 3.0f) << "a light sleeper sees only close by";
    sleeper->Initialize();
    sleeper->Restart(true);
    sleeper->SetActive(true);
    // The steps give the state machine time to settle before its state is read by name. The same
    // wait follows the alarm.
    Step(30);
    const engine::Animator* animator = sleeper->GetEnemyAnimatorController()->GetAnimator();
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->Controller()->Name(), Project::Game::kSleepingCharacterAnimatorController);
    EXPECT_EQ(animator->CurrentStateName(), "Asleep") << "asleep with no flag set";
    // The alarm is the one thing that changes between the two state checks, so it alone must lead
    // from Asleep to Defeat.
    sleeper->SetAlarmState(true);
    Step(30);
    EXPECT_EQ(animator->CurrentStateName(), "Defeat");
}

TEST_F(ResidentContentTest, ShippedStagesHaveResidentsOnWalkablePointsAndUseEveryLoopMode) {
    // These totals run over all three levels and are checked after the loop, so no single level
    // needs a sleeper, a sleeping zone or each loop mode.
    std::set<int> loopModes;
    int sleepers = 0;
    int sleepingZones = 0;
    for (const char* path : {"levels/Level01", "levels/Level02", "levels/Level03"}) {
        SCOPED_TRACE(path);
        engine::GameObject& level = Spawn(path);
        Step(2);  // the level's walkable surface is built
        std::vector<Project::Game::LevelStageItem*> stages;
        level.GetComponentsInChildren(stages, true);
        ASSERT_FALSE(stages.empty());
        for (const auto* stage : stages) {
            SCOPED_TRACE(stage->GetGameObject().Name());
            const auto* enemies = stage->GetEnemiesController();
            ASSERT_NE(enemies, nullptr);
            EXPECT_GE(enemies->GetCount(), 1u) << "every house has someone at home";
            for (std::size_t i = 0; i < enemies->GetCount(); ++i) {
                EnemyCharacterController* resident = enemies->GetCharacter(i);
                ASSERT_NE(resident, nullptr);
                const auto* animator = resident->GetEnemyAnimatorController()->GetAnimator();
                // The condition adds 0 or 1, and an animator without a controller counts as 0. The
                // count comes before the path check below, because a sleeper has no path and would
                // otherwise be skipped.
                sleepers +=
                    animator->Controller() != nullptr &&
                    animator->Controller()->Name() == Project::Game::kSleepingCharacterAnimatorController;
                const auto* walk = resident->GetEnemyMoveController()->GetMovePath();
                if (walk == nullptr) continue;
                // With a single point the order of walking shows nothing, so such a path does not
                // count as using its loop mode.
                if (walk->GetPoints().size() > 1) loopModes.insert(walk->_loopType);
                for (std::size_t p = 0; p < walk->GetPoints().size(); ++p) {
                    const glm::vec3 point = walk->GetMovePoint(static_cast<std::int32_t>(p), true);
                    // The search box is wider than the tolerance that follows. A point 0.2 beside
                    // the surface is still found, but then fails the 0.05 limit with its name and
                    // index. Height is left out of that limit and bounded by the box alone.
                    const auto onFloor = navigation.FindNearestPoint(point, {0.5f, 1.0f, 0.5f});
                    ASSERT_TRUE(onFloor) << resident->GetGameObject().Name() << " point " << p;
                    EXPECT_LT(glm::length(glm::vec2(onFloor->x - point.x, onFloor->z - point.z)), 0.05f)
                        << resident->GetGameObject().Name() << " point " << p << " is not walkable";
                }
            }
        }
        std::vector<Pilfero::Game::EnemySleepingZone*> zones;
        level.GetComponentsInChildren(zones, true);
        sleepingZones += static_cast<int>(zones.size());
        // The level goes before the next one is spawned, so two shipped levels never stand in the
        // world together. The stage and resident pointers collected above are dead from here on.
        world.DestroyImmediate(level);
        Step(1);
    }
    // The set must match exactly: a missing mode fails, and so does a value other than 0, 1 or 2.
    EXPECT_EQ(loopModes, (std::set<int>{0, 1, 2}));
    EXPECT_GE(sleepers, 1);
    EXPECT_GE(sleepingZones, 1);
}

}  // namespace
}  // namespace Corvane::GameWorld
