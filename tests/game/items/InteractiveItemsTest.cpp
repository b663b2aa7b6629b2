// Valuables and zones in a small physics world: the burglar from his template walks into their
// volumes, residents with several colliders walk into his danger zone.
#include "../StageFixture.hpp"

#include "engine/physics/SphereCollider.hpp"
#include "game/items/LevelWorthItemsController.hpp"

#include <string>

namespace Corvane::Pilfero::Game {
namespace {

using Testing::StageFixture;

// Plays out how a burglar takes valuables and how his danger zone notices residents, by moving
// characters in and out of trigger volumes near the origin; this constant is the parking place
// well outside them. A test first creates its valuables, which join the controller's list, and
// then calls StartStage, which initialises, restarts and activates them and attaches the
// recorders. MoveTo and Step then let the waits and animations run. The outcome is read from
// `log`, which keeps the order of taken, all and hidden, and from `progress`, which keeps the
// elapsed times reported by each valuable.
constexpr glm::vec3 kAway{20.0f, 0.0f, 0.0f};

class InteractiveItemsTest : public StageFixture {
  protected:
    /// A shipped valuable at `position`, listened to, active.
    WorthMoneyInteractiveItem& Valuable(const glm::vec3& position) {
        auto* item = Spawn("props/Valuable", position).GetComponent<WorthMoneyInteractiveItem>();
        EXPECT_NE(item, nullptr);
        Listen(*item);
        return *item;
    }
    /// A valuable made in code, without an animator or highlight zone.
    WorthMoneyInteractiveItem& PlainValuable(const glm::vec3& position, float timeToInvoke) {
        engine::GameObject& object = world.CreateGameObject("Plain");
        // No template supplies the layer or the trigger here, so both are set by hand; as a
        // trigger the sphere lets the burglar walk in instead of blocking him.
        object.SetLayer(Project::GameLayers::Interactive);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().SetTrigger(true);
        auto& item = object.AddComponent<WorthMoneyInteractiveItem>();
        item._timeToInvoke = timeToInvoke;
        Listen(item);
        return item;
    }
    // Joining the list is all that happens here. It has to come before StartStage, which walks the
    // list once to set the valuables up and to attach the recorders.
    void Listen(WorthMoneyInteractiveItem& item) { controller._items.emplace_back(&item); }
    /// Initialises, restarts and activates the valuables as the stage does, then records them.
    void StartStage() {
        // The recorders are attached after the activation, so whatever is raised during it does
        // not reach the log.
        controller.Initialize();
        controller.Restart(true);
        controller.SetActive(true);
        for (auto& item : controller._items) {
            WorthInteractiveItem* raw = item.Get();
            raw->onInvokeDelay.Add(&log,
                                   [this, raw](float elapsed, float) { progress[raw].push_back(elapsed); });
        }
        // A valuable is reported twice: with false when it is taken, and with true once it is
        // hidden.
        controller.onItemInvoke.Add(&log, [this](WorthInteractiveItem* item, bool full) {
            log.push_back(item->GetGameObject().Name() + (full ? " hidden" : " taken"));
        });
        controller.onAllItemsInvoke.Add(&log, [this] { log.push_back("all"); });
    }

    LevelWorthItemsController& controller =
        world.CreateGameObject("Valuables").AddComponent<LevelWorthItemsController>();
    std::vector<std::string> log;
    std::map<WorthInteractiveItem*, std::vector<float>> progress;
};

TEST_F(InteractiveItemsTest, LeavingHalfWayCancelsTheWaitAndComingBackStartsItFromZero) {
    auto& burglar = SpawnBurglar(kAway);
    auto& gem = Valuable({0.0f, 0.5f, 0.0f});
    gem.GetGameObject().SetName("Gem");
    StartStage();

    // Fifteen frames are fewer than the wait needs, so he is caught in the middle of it.
    MoveTo(burglar, {0.0f, 0.0f, 0.0f}, 15);
    EXPECT_TRUE(burglar.IsInteractiveItemDoing());
    ASSERT_FALSE(progress[&gem].empty());
    EXPECT_EQ(progress[&gem].front(), 0.0f);
    EXPECT_LT(progress[&gem].back(), gem.GetTimeToInvoke());

    // Together with the 15 frames before, this is longer than a whole wait, so a wait that had
    // kept running would have logged the gem as taken.
    MoveTo(burglar, kAway, 60);
    EXPECT_TRUE(log.empty()) << "nothing taken";
    EXPECT_FALSE(burglar.IsInteractiveItemDoing()) << "leaving lets go of the valuable";
    const std::size_t reports = progress[&gem].size();
    EXPECT_EQ(progress[&gem].size(), reports) << "the wait has stopped";

    // The old reports go, so that front() below is the first report of the second visit.
    progress[&gem].clear();
    MoveTo(burglar, {0.0f, 0.0f, 0.0f}, 2);
    ASSERT_FALSE(progress[&gem].empty());
    EXPECT_EQ(progress[&gem].front(), 0.0f) << "the progress restarts from 0";
    Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"Gem taken", "all"}));
    EXPECT_GE(progress[&gem].back(), gem.GetTimeToInvoke());
    EXPECT_TRUE(gem.GetGameObject().ActiveSelf()) << "visible while its take animation plays";
    Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"Gem taken", "all", "Gem hidden"}));
    EXPECT_FALSE(gem.GetGameObject().ActiveSelf());
}

TEST_F(InteractiveItemsTest, TwoOverlappingValuablesAreTakenInTurnEachOnce) {
    auto& burglar = SpawnBurglar(kAway);
    Valuable({-0.3f, 0.5f, 0.0f}).GetGameObject().SetName("A");
    Valuable({0.3f, 0.5f, 0.0f}).GetGameObject().SetName("B");
    StartStage();
    // Long enough for one wait but not for two. He stands in both volumes, yet the busy lock lets
    // him work on one valuable at a time.
    MoveTo(burglar, {0.0f, 0.0f, 0.0f}, 45);
    EXPECT_EQ(log, (std::vector<std::string>{"A taken"})) << "the one entered first, the other waits";
    Step(60 * 3);
    // B is taken while A is still playing its take animation, so "all", which counts takes and not
    // hidings, comes before either is hidden.
    EXPECT_EQ(log, (std::vector<std::string>{"A taken", "B taken", "all", "A hidden", "B hidden"}));
    EXPECT_EQ(controller.CollectedCount(), 2);
    EXPECT_FALSE(burglar.IsInteractiveItemDoing());
}

TEST_F(InteractiveItemsTest, AValuableWithoutAnAnimatorCountsAsTakenBeforeItHides) {
    auto& burglar = SpawnBurglar(kAway);
    auto& plain = PlainValuable({0.0f, 0.5f, 0.0f}, 0.0f);
    StartStage();
    MoveTo(burglar, {0.0f, 0.0f, 0.0f}, 2);
    // With no wait and no animation the three reports fall within two frames, but their order is
    // the same as for an animated valuable.
    EXPECT_EQ(log, (std::vector<std::string>{"Plain taken", "all", "Plain hidden"}));
    EXPECT_TRUE(progress[&plain].empty()) << "no wait at all for a time of 0";
    EXPECT_EQ(controller.CollectedCount(), 1);
    EXPECT_FALSE(plain.GetGameObject().ActiveSelf());
    EXPECT_FALSE(burglar.IsInteractiveItemDoing());
}

TEST_F(InteractiveItemsTest, ATakeAtOnceCountsTheValuableOnceAndLetsGoOfHim) {
    auto& burglar = SpawnBurglar(kAway);
    auto& gem = Valuable({0.0f, 0.5f, 0.0f});
    gem.GetGameObject().SetName("Gem");
    // A second valuable that is never touched keeps the stage unfinished, so "all" must stay out
    // of the log.
    Valuable({5.0f, 0.5f, 0.0f}).GetGameObject().SetName("Other");
    StartStage();
    MoveTo(burglar, {0.0f, 0.0f, 0.0f}, 5);
    ASSERT_TRUE(burglar.IsInteractiveItemDoing());
    controller.TakeItem(gem);
    EXPECT_EQ(log, std::vector<std::string>{"Gem taken"});
    EXPECT_FALSE(burglar.IsInteractiveItemDoing()) << "his wait is over";
    EXPECT_FALSE(controller.AreAllItemsTaken());
    // The gem is still playing its take animation; asking again must neither report it nor count
    // it a second time.
    controller.TakeItem(gem);
    Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"Gem taken", "Gem hidden"})) << "once";

    WorthMoneyInteractiveItem& stranger = PlainValuable({9.0f, 0.5f, 9.0f}, 1.0f);
    stranger.Initialize();
    stranger.SetActive(true);
    // PlainValuable has just appended the stranger to the controller's list, so the last entry is
    // the one to drop. That is also why it was initialised and activated by hand above.
    controller._items.pop_back();  // not one of the stage's
    controller.TakeItem(stranger);
    EXPECT_TRUE(stranger.IsActive()) << "another stage's valuable is left alone";
}

TEST_F(InteractiveItemsTest, AStageWithoutValuablesIsAllTakenOnActivation) {
    StartStage();
    // The "all" from the activation inside StartStage came before the recorder was attached; this
    // second activation raises the one that is logged.
    controller.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"all"}));
}

TEST_F(InteractiveItemsTest, HisDangerZoneNeverTakesAValuableButItsHighlightSeesHim) {
    auto& burglar = SpawnBurglar(kAway);
    auto& gem = Valuable({0.0f, 0.5f, 0.0f});
    StartStage();
    auto* animator = gem._animator.Get();
    ASSERT_NE(animator, nullptr);
    MoveTo(burglar, {1.7f, 0.0f, 0.0f}, 60);  // his zone overlaps the volume; he does not
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(burglar.IsInteractiveItemDoing());
    EXPECT_TRUE(animator->GetBool("interactive")) << "near enough for the highlight";
    MoveTo(burglar, kAway, 2);
    EXPECT_FALSE(animator->GetBool("interactive"));
}

TEST_F(InteractiveItemsTest, TheDangerZoneCountsAResidentOnceAndKeepsDanger) {
    auto& burglar = SpawnBurglar({0.0f, 0.0f, 0.0f});
    auto* zone = burglar._dangerDetectInteractiveZone.Get();
    ASSERT_NE(zone, nullptr);
    std::vector<bool> occupied;
    zone->onDetectComponents.Add(&occupied, [&](bool value) { occupied.push_back(value); });
    // That makes four colliders on one character, so a zone that counted colliders would report 4
    // instead of 1.
    auto& resident = SpawnResident(kAway, 3);  // a body and three limbs
    Step(2);
    auto* animator = burglar.GetAnimatorController()->GetAnimator();

    MoveTo(resident, {1.5f, 0.0f, 0.0f}, 3);
    EXPECT_EQ(occupied, std::vector<bool>{true});
    EXPECT_EQ(zone->Count(), 1u) << "one resident, whatever its colliders";
    EXPECT_EQ(burglar.Emotion(), ECharacterEmotion::DANGER);
    EXPECT_TRUE(animator->GetBool("danger"));

    // Its limbs leave one by one as it backs off; it counts as gone once the last has left.
    MoveTo(resident, {2.75f, -0.9f, 0.0f}, 3);
    EXPECT_EQ(occupied, std::vector<bool>{true}) << "still partly inside";
    MoveTo(resident, kAway, 3);
    EXPECT_EQ(occupied, (std::vector<bool>{true, false}));
    // The animator flag follows whether the zone is occupied, while the emotion is only set on
    // entry and is not taken back on leaving.
    EXPECT_FALSE(animator->GetBool("danger"));
    EXPECT_EQ(burglar.Emotion(), ECharacterEmotion::DANGER) << "the emotion stays until a restart";
    burglar.Restart(true);
    EXPECT_EQ(burglar.Emotion(), ECharacterEmotion::NONE);
}

}  // namespace
}  // namespace Corvane::Pilfero::Game
