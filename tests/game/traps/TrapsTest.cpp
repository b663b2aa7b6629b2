// Placing traps and their life: where the player may drop one, the pools they come from, residents
// served by them, and their way back to the pool.
#include "../StageFixture.hpp"

#include "engine/log/LogCapture.hpp"
#include "game/traps/LevelTrapItemsController.hpp"
#include "game/traps/TrapStunInteractiveItem.hpp"
#include "project/configs/TrapsConfigs.hpp"

#include <string>

namespace Corvane::Pilfero::Game {
namespace {

using Project::GameLayers;
using Testing::RecordingResident;
using Testing::StageFixture;

// Covers a trap from the drop to its return: a ray from this camera position picks a floor point,
// the controller checks it and takes a trap from the pool of its kind, and residents moved onto it
// are served after its wait. The fixture builds a floor, one wall, an active controller and a
// burglar at the origin from whom the reach is measured. `toilet` is the base config, which tests
// copy or change to get other kinds. Since traps and pools are shared state, Restart is what
// clears the house between placements.
constexpr glm::vec3 kCamera{0.0f, 20.0f, -12.0f};

class TrapsTest : public StageFixture {
  protected:
    TrapsTest() {
        // The centre lies half a thickness below zero, so the walkable top is exactly at y = 0.
        // The floor ends 20 units from the origin on each side.
        Box("Floor", GameLayers::Ground, {0.0f, -0.05f, 0.0f}, {40.0f, 0.1f, 40.0f});
        // The wall is 2 high and fills z from 3.9 to 4.1; the drop cases below are worked out from
        // these faces.
        Box("Wall", GameLayers::Walls, {0.0f, 1.0f, 4.0f}, {10.0f, 2.0f, 0.2f});
        engine::GameObject& root = world.CreateGameObject("Traps");
        traps = &root.AddComponent<LevelTrapItemsController>();
        // The controller is initialised, restarted and activated in that order before a trap is
        // asked for.
        traps->Initialize();
        traps->Restart(true);
        traps->SetActive(true);
        toilet._itemId = EInteractiveItemId::TRAP_STUN_TOILET;
        toilet._assetPath = "traps/StunToilet.json";
        toilet._placeRadius = 1.5f;
        burglar = &SpawnBurglar({0.0f, 0.0f, 0.0f});
        Step(2);
    }
    void Box(const char* name, int layer, const glm::vec3& centre, const glm::vec3& size) {
        engine::GameObject& object = world.CreateGameObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(centre);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
    }
    /// The ray from the camera through a floor point, as the traps screen casts it.
    static engine::render::Ray RayTo(const glm::vec3& floorPoint, const glm::vec3& from = kCamera) {
        // The direction is normalised, so the ray says nothing about how far the floor point is;
        // the controller has to find the ground itself.
        return {from, glm::normalize(floorPoint - from)};
    }

    LevelTrapItemsController* traps = nullptr;
    PlayerCharacterController* burglar = nullptr;
    Project::Configs::TrapConfig toilet;
    static constexpr float kReach = 5.0f;
};

TEST_F(TrapsTest, ADropPointNeedsGroundClearOfObstaclesWithinTheBurglarsReach) {
    struct Case {
        const char* name;
        engine::render::Ray ray;
        float trapRadius;
        bool accepted;
    };
    // Each refusal is meant to have its own reason. (6, 0, -1) is about 6.08 from him, over the
    // reach of 5. (0, 0, 4.6) is within reach, but the ray is only about 0.8 high at the wall. The
    // point at z = 3.2 is 0.7 from the wall's face, so a radius of 1.5 touches it and 0.5 does
    // not. At x = 30 the floor has ended.
    const Case cases[] = {
        {"open floor beside him", RayTo({2.0f, 0.0f, 0.0f}), 1.5f, true},
        {"farther than his reach", RayTo({6.0f, 0.0f, -1.0f}), 1.5f, false},
        {"behind the wall as seen from the camera", RayTo({0.0f, 0.0f, 4.6f}), 0.1f, false},
        {"the ray crosses the wall on its way down", RayTo({0.0f, 0.0f, 3.0f}, {0.0f, 1.0f, 8.0f}), 0.1f,
         false},
        {"the wall within the trap's radius", RayTo({0.0f, 0.0f, 3.2f}), 1.5f, false},
        {"the same point for a smaller trap", RayTo({0.0f, 0.0f, 3.2f}), 0.5f, true},
        {"no ground below", RayTo({30.0f, 0.0f, 0.0f}), 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<glm::vec3> point = traps->CheckRaycast(c.ray, c.trapRadius, kReach);
        ASSERT_EQ(point.has_value(), c.accepted);
        if (point) {
            EXPECT_NEAR(point->y, 0.0f, 1e-3f) << "on the floor";
        }
    }
}

TEST_F(TrapsTest, TrapsComeFromTheirKindsPoolAndARefusedDropPlacesNothing) {
    engine::log::ScopedLogCapture capture;
    // The attempt is logged even though the drop is refused, but no pool may be created for it.
    EXPECT_EQ(traps->CreateTrapItem(toilet, RayTo({6.0f, 0.0f, -1.0f}), kReach), nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::log::Level::Info,
                         "LevelTrapItemsController -> CreateTrapItem -> GetItemId = TRAP_STUN_TOILET"));
    EXPECT_EQ(traps->GetPool(EInteractiveItemId::TRAP_STUN_TOILET), nullptr) << "no pool made for nothing";

    // This is the first accepted drop of the kind, so it is also the one that brings its pool into
    // being.
    BaseTrapInteractiveItem* first = traps->CreateTrapItem(toilet, RayTo({2.0f, 0.0f, 0.0f}), kReach);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<TrapStunInteractiveItem*>(first), nullptr);
    EXPECT_EQ(first->GetItemId(), EInteractiveItemId::TRAP_STUN_TOILET);
    EXPECT_TRUE(first->IsActive());
    EXPECT_LT(glm::length(first->GetTransform().Position() - glm::vec3(2.0f, 0.0f, 0.0f)), 1e-3f);
    BaseTrapInteractiveItem* second = traps->CreateTrapItem(toilet, RayTo({-2.0f, 0.0f, 1.0f}), kReach);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a second trap while the first is in use is another object";
    EXPECT_EQ(traps->GetPool(EInteractiveItemId::TRAP_STUN_TOILET)->UsedCount(), 2u);

    // A restart takes the traps in use back into the pool but keeps the objects, which is why the
    // next drop can return one of them instead of a new one.
    traps->Restart(true);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
    EXPECT_EQ(traps->GetPool(EInteractiveItemId::TRAP_STUN_TOILET)->IdleCount(), 2u)
        << "none left in the house";
    EXPECT_EQ(traps->CreateTrapItem(toilet, RayTo({2.0f, 0.0f, 0.0f}), kReach), first) << "reused";
}

TEST_F(TrapsTest, ASpentTrapGoesBackToItsPoolOnceItsTakeAnimationHasPlayedButASeatStays) {
    Project::Configs::TrapConfig banana = toilet;
    banana._itemId = EInteractiveItemId::TRAP_KILL_BANANA;
    banana._assetPath = "traps/KillBanana.json";
    struct Case {
        const Project::Configs::TrapConfig* config;
        bool backInPool;
    };
    const Case cases[] = {{&banana, true}, {&toilet, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config->GetAssetPath());
        // The trap left by the round before is put away first, so the used count below concerns
        // this round's trap alone.
        traps->Restart(true);
        BaseTrapInteractiveItem* trap = traps->CreateTrapItem(*c.config, RayTo({2.0f, 0.0f, 0.0f}), kReach);
        ASSERT_NE(trap, nullptr);
        std::vector<bool> reports;
        trap->onInvoke.Add(&reports, [&](BaseInteractiveItem*, bool full) { reports.push_back(full); });
        RecordingResident& resident = SpawnResident({2.0f, 0.0f, 10.0f});
        MoveTo(resident, {2.0f, 0.0f, 0.0f}, 2);
        // The wait is turned into frames at 60 a second; two more cover the fraction lost in the
        // cast and the frame in which the trap goes off.
        Step(static_cast<int>(trap->GetTimeToInvoke() * 60.0f) + 2);
        EXPECT_EQ(resident.landed, std::vector<BaseInteractiveItem*>{trap});
        EXPECT_EQ(reports, std::vector<bool>{false});
        EXPECT_TRUE(trap->GetGameObject().ActiveSelf()) << "it plays its take animation where it stands";
        // Once spent it is inactive, so it serves nobody else, while its object stays visible
        // until the animation ends.
        EXPECT_FALSE(trap->IsActive());
        Step(60);
        const auto* pool = traps->GetPool(c.config->GetItemId());
        // The banana ends hidden, with no trap in use and a second report, the one with true. The
        // seat stays visible and in use with its single report.
        EXPECT_EQ(trap->GetGameObject().ActiveSelf(), !c.backInPool);
        EXPECT_EQ(pool->UsedCount(), c.backInPool ? 0u : 1u);
        EXPECT_EQ(reports.size(), c.backInPool ? 2u : 1u);
        if (c.backInPool) {
            EXPECT_EQ(traps->CreateTrapItem(*c.config, RayTo({-2.0f, 0.0f, 0.0f}), kReach), trap)
                << "the same trap serves again";
            // He still stands at x = 2 and the trap is now at x = -2, so a second landing could
            // only come from a state left over from its first use.
            Step(30);
            EXPECT_EQ(resident.landed.size(), 1u) << "and a reused trap does not go off on its own";
        }
        // The next round puts its trap on the very spot where he stands, and he would set it off
        // before that round's own resident.
        resident.GetGameObject().SetActive(false);
    }
}

TEST_F(TrapsTest, TwoResidentsWaitingInOneTrapAreBothServedWhenItChecksAgain) {
    // Changing the fixture's config is fine because each test gets a fixture of its own.
    toilet._assetPath = "traps/KillCatapult.json";  // a slower trap: 0.3 s
    toilet._itemId = EInteractiveItemId::TRAP_KILL_CATAPULT;
    BaseTrapInteractiveItem* trap = traps->CreateTrapItem(toilet, RayTo({2.0f, 0.0f, 0.0f}), kReach);
    ASSERT_NE(trap, nullptr);
    RecordingResident& first = SpawnResident({2.0f, 0.0f, 10.0f}, 2);
    RecordingResident& a = SpawnResident({1.8f, 0.0f, 12.0f}, 2);
    RecordingResident& b = SpawnResident({2.2f, 0.0f, -12.0f}, 2);
    MoveTo(first, {2.0f, 0.0f, 0.0f}, 2);
    ASSERT_TRUE(first.IsInteractiveItemDoing()) << "the first one in is served";
    // Both step in while the trap is busy with the first resident, so entering the volume alone
    // does not get them served. They have to be remembered as waiting.
    MoveTo(a, {1.8f, 0.0f, 0.3f}, 1);
    MoveTo(b, {2.2f, 0.0f, -0.3f}, 1);
    EXPECT_FALSE(a.IsInteractiveItemDoing()) << "the others wait";
    EXPECT_FALSE(b.IsInteractiveItemDoing());

    // He leaves before the wait is over, which frees the trap without a landing and makes it look
    // at who is still inside.
    MoveTo(first, {2.0f, 0.0f, 10.0f}, 2);  // walks off before the trap goes off
    EXPECT_TRUE(first.landed.empty());
    EXPECT_TRUE(a.IsInteractiveItemDoing()) << "both free ones are taken up at the next check";
    EXPECT_TRUE(b.IsInteractiveItemDoing());
    // A full wait is given again, counted from when these two were taken up and not from the first
    // resident's arrival.
    Step(static_cast<int>(trap->GetTimeToInvoke() * 60.0f) + 2);
    EXPECT_EQ(a.landed, std::vector<BaseInteractiveItem*>{trap});
    EXPECT_EQ(b.landed, std::vector<BaseInteractiveItem*>{trap});
    EXPECT_FALSE(a.IsInteractiveItemDoing());
    EXPECT_FALSE(b.IsInteractiveItemDoing());
    // They keep standing in the spent trap for two more seconds, which must not land them a second
    // time.
    Step(120);
    EXPECT_EQ(a.landed.size() + b.landed.size(), 2u) << "each once";
}

TEST_F(TrapsTest, AKindWhoseTemplateCannotBeLoadedIsReportedAndPlacesNothing) {
    Project::Configs::TrapConfig broken = toilet;
    broken._assetPath = "traps/NoSuchTrap.json";
    engine::log::ScopedLogCapture capture;
    // The same ray is accepted in the other tests, so the null result comes from the template and
    // not from the drop point.
    EXPECT_EQ(traps->CreateTrapItem(broken, RayTo({2.0f, 0.0f, 0.0f}), kReach), nullptr);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "traps/NoSuchTrap"));

    Project::Configs::TrapConfig mismatched = toilet;
    // The path still leads to a template that loads, so this reaches the later check that the
    // loaded trap is of the kind asked for.
    mismatched._itemId = EInteractiveItemId::TRAP_KILL_CATAPULT;  // the toilet's template holds a toilet
    EXPECT_EQ(traps->CreateTrapItem(mismatched, RayTo({2.0f, 0.0f, 0.0f}), kReach), nullptr);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "holds no trap of that kind"));
}

TEST_F(TrapsTest, EveryShippedTrapKindIsPlacedFromItsConfigsTemplateWithItsTakeAnimation) {
    auto configs = assets.Load<Project::Configs::TrapsConfigs>("configs/TrapsConfigs");
    ASSERT_NE(configs, nullptr);
    ASSERT_EQ(configs->_configs.size(), 4u);
    // The four traps go to x = -3, -1, 1 and 3 at z = -2. The farthest is about 3.6 from the
    // burglar, so none is refused for reach.
    float x = -3.0f;
    for (const auto& ref : configs->_configs) {
        ASSERT_TRUE(ref) << ref.path;
        SCOPED_TRACE(ref->GetAssetPath());
        BaseTrapInteractiveItem* trap = traps->CreateTrapItem(*ref, RayTo({x, 0.0f, -2.0f}), kReach);
        x += 2.0f;
        ASSERT_NE(trap, nullptr);
        EXPECT_EQ(trap->GetItemId(), ref->GetItemId());
        EXPECT_GT(trap->GetTimeToInvoke(), 0.0f);
        ASSERT_TRUE(trap->_animator && trap->_animator->Controller());
        // The state is looked up by name and a negative index means that it is not there; a trap
        // plays this animation once it has gone off.
        EXPECT_GE(trap->_animator->Controller()->FindState("Take"), 0);
        EXPECT_TRUE(trap->_animatorCallbacksInvoker);
        EXPECT_EQ(trap->GetGameObject().Layer(), GameLayers::Interactive);
    }
}

}  // namespace
}  // namespace Corvane::Pilfero::Game
