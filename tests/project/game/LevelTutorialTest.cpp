// A stage tutorial and its steps: the order of the steps, valuables taken early, the trap step's
// wait, and the burglar standing still while a trap step waits.
#include "../../game/ui/StageFixture.hpp"

#include "game/characters/CharacterMoveController.hpp"
#include "game/items/WorthMoneyInteractiveItem.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/traps/TrapStunInteractiveItem.hpp"
#include "project/game/LevelTutorialController.hpp"
#include "project/game/tutorial/LevelTutorTrapItem.hpp"
#include "project/game/tutorial/LevelTutorWorthItem.hpp"

namespace Corvane::Project::Game {
namespace {

using Pilfero::Game::BaseLevelTutorItem;
using Pilfero::Game::EInteractiveItemId;
using Pilfero::Game::LevelTutorialController;
using Pilfero::Game::LevelTutorWorthItem;

class LevelTutorialTest : public Pilfero::Game::UI::test::StageFixture {
  protected:
    /// A valuable and a take-it step with its arrow.
    LevelTutorWorthItem& AddWorthStep(glm::vec3 at) {
        auto& valuableObject = world.CreateGameObject("Valuable", &stage->GetTransform());
        valuableObject.GetTransform().SetPosition(at);
        auto& valuable = valuableObject.AddComponent<Pilfero::Game::WorthMoneyInteractiveItem>();
        valuables.push_back(&valuable);
        auto& stepObject = world.CreateGameObject("WorthStep", &tutorialObject().GetTransform());
        // The step stays inactive while its fields are filled in, so that it is not switched on
        // without its valuable and arrow.
        stepObject.SetActive(false);
        auto& step = stepObject.AddComponent<LevelTutorWorthItem>();
        step._itemType = ELevelTutorItemType::WORTH_ITEM;
        step._worthInteractiveItem = &valuable;
        auto& arrowObject = world.CreateGameObject("Arrow", &stepObject.GetTransform());
        step._arrowItem = &arrowObject.AddComponent<LevelTutorArrowItem>();
        stepObject.SetActive(true);
        // Appending sets the order of the steps: they run in the order the tests call the Add
        // methods. The valuables list grows in the same order, so in a test with worth steps
        // alone, index i in Take is also step i.
        tutorial()._items.emplace_back(&step);
        return step;
    }
    /// A place-the-trap step for a resident, with its zone, spot, arrow and highlight.
    LevelTutorTrapItem& AddTrapStep(EInteractiveItemId trap, bool withResident) {
        auto& stepObject = world.CreateGameObject("TrapStep", &tutorialObject().GetTransform());
        auto& step = stepObject.AddComponent<LevelTutorTrapItem>();
        step._itemType = ELevelTutorItemType::TRAP_ITEM;
        step._trapId = trap;
        // Without a resident _enemyCharacterController is simply not assigned. That, or NONE as
        // the trap, gives a step the tutorial has to pass over.
        if (withResident) {
            auto& residentObject = world.CreateGameObject("Resident", &stage->GetTransform());
            auto& resident = residentObject.AddComponent<Pilfero::Game::EnemyCharacterController>();
            // The resident gets a real move controller because the step disables it to hold the
            // resident and enables it again to release it.
            resident._moveController = &residentObject.AddComponent<Pilfero::Game::CharacterMoveController>();
            step._enemyCharacterController = &resident;
        }
        step._interactiveZone = &world.CreateGameObject("Zone", &stepObject.GetTransform())
                                     .AddComponent<Pilfero::Game::BaseInteractiveZone>();
        step._arrowItem =
            &world.CreateGameObject("Arrow", &stepObject.GetTransform()).AddComponent<LevelTutorArrowItem>();
        step._effectObject = &world.CreateGameObject("Highlight", &stepObject.GetTransform());
        auto& spot = world.CreateGameObject("Spot", &stepObject.GetTransform());
        spot.GetTransform().SetPosition({2.0f, 0.0f, -3.0f});
        step._destinationPoint = &spot.GetTransform();
        tutorial()._items.emplace_back(&step);
        return step;
    }
    engine::GameObject& tutorialObject() {
        // The tutorial is built on first use and shared by the steps added after that. The journal
        // handlers are added in the same branch, so they are registered once and before the
        // tutorial is initialized. Both write to one list, which keeps activations and completions
        // in their true order.
        if (tutorial_ == nullptr) {
            auto& go = world.CreateGameObject("Tutorial", &stage->GetTransform());
            tutorial_ = &go.AddComponent<LevelTutorialController>();
            stage->_levelTutorialController = tutorial_;
            tutorial_->onItemActive.Add(this, [this](BaseLevelTutorItem* item) {
                journal.push_back({"active", item});
            });
            tutorial_->onItemComplete.Add(this, [this](BaseLevelTutorItem* item) {
                journal.push_back({"complete", item});
            });
        }
        return tutorial_->GetGameObject();
    }
    LevelTutorialController& tutorial() {
        tutorialObject();
        return *tutorial_;
    }
    /// The stage's own start-up of its parts, then the tutorial switched on.
    void Run() {
        // The valuables start first, then the tutorial goes through Initialize, Restart and
        // SetActive. Worth steps have to be added before this call, as a valuable added later
        // would not be initialized. This Run also hides the base fixture's Run that takes a time,
        // so tests here cannot step time with it by its plain name.
        for (auto* valuable : valuables) valuable->Initialize();
        tutorial().Initialize();
        tutorial().Restart(true);
        tutorial().SetActive(true);
    }
    void Take(int i) {
        // The flag false stands for the valuable being taken; true is raised when its take
        // animation ends, and the step ignores that one.
        valuables[static_cast<std::size_t>(i)]->onInvoke.Raise(valuables[static_cast<std::size_t>(i)], false);
    }

    struct Entry {
        std::string what;
        BaseLevelTutorItem* item;
        // Equality covers both the word and the pointer, so comparing journals checks which step
        // object an event came from as well as the order.
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> journal;
    std::vector<Pilfero::Game::WorthMoneyInteractiveItem*> valuables;
    LevelTutorialController* tutorial_ = nullptr;
};

TEST_F(LevelTutorialTest, StepsRunOneAtATimeInOrderWithTheArrowOverTheValuable) {
    auto& first = AddWorthStep({3.0f, 0.5f, -2.0f});
    auto& second = AddWorthStep({-3.0f, 0.5f, 2.0f});
    Run();
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(first._arrowItem->IsShown());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(second._arrowItem->IsShown());
    // AddWorthStep positions the valuable and leaves the step where it was created, so this match
    // means the step moved itself.
    EXPECT_EQ(first.GetTransform().Position(), glm::vec3(3.0f, 0.5f, -2.0f))
        << "the step stands at its valuable";

    // One raise does the whole hand-over: the first step completes, its arrow goes, and the second
    // step becomes active without a frame being run.
    Take(0);
    EXPECT_TRUE(first.IsComplete());
    EXPECT_FALSE(first._arrowItem->IsShown());
    EXPECT_TRUE(second.IsActive());
    valuables[0]->onInvoke.Raise(valuables[0], true);  // the take animation ended: ignored
    Take(1);
    EXPECT_EQ(journal,
              (std::vector<Entry>{
                  {"active", &first}, {"complete", &first}, {"active", &second}, {"complete", &second}}));
    EXPECT_TRUE(tutorial().IsActive()) << "nothing left to show, still on";
    EXPECT_EQ(tutorial().ActiveItem(), nullptr);
}

TEST_F(LevelTutorialTest, AValuableTakenAheadOfItsTurnCompletesItsStepAndIsPassedOverLater) {
    auto& first = AddWorthStep({3.0f, 0.5f, -2.0f});
    auto& second = AddWorthStep({-3.0f, 0.5f, 2.0f});
    auto& third = AddWorthStep({0.0f, 0.5f, 0.0f});
    Run();
    // The second valuable goes while the first step is active. That records a completion for a
    // step that was not activated, and the first step is activated again. Once the first is taken,
    // the tutorial passes the completed second step and lands on the third, so the journal holds
    // two activations of the first and none of the second.
    Take(1);
    EXPECT_TRUE(second.IsComplete());
    EXPECT_TRUE(first.IsActive()) << "the earlier step is activated again";
    Take(0);
    EXPECT_EQ(journal, (std::vector<Entry>{{"active", &first},
                                           {"complete", &second},
                                           {"active", &first},
                                           {"complete", &first},
                                           {"active", &third}}));
}

TEST_F(LevelTutorialTest, ATrapStepWithoutAKindOrAResidentIsNeverActivated) {
    // The two trap steps lack one requirement each and have the other, so the conditions are
    // tested separately. The worth step is active straight after Run, which shows that unusable
    // steps do not hold up the rest.
    auto& noKind = AddTrapStep(EInteractiveItemId::NONE, true);
    auto& noResident = AddTrapStep(EInteractiveItemId::TRAP_STUN_BANANA, false);
    auto& worth = AddWorthStep({0.0f, 0.5f, 0.0f});
    Run();
    EXPECT_FALSE(noKind.IsActive());
    EXPECT_FALSE(noResident.IsActive());
    EXPECT_TRUE(worth.IsActive());
}

TEST_F(LevelTutorialTest, TheTrapStepHoldsTheResidentWaitsForTheBurglarThenForATrapOnItsSpot) {
    auto& step = AddTrapStep(EInteractiveItemId::TRAP_STUN_BANANA, true);
    Run();
    int waits = 0;
    step.onWaitAction.Add(this, [&] { ++waits; });  // after the step's own start-up, which empties it
    auto* residentMove = step.GetEnemy()->GetMoveController();
    EXPECT_TRUE(step.IsActive());
    EXPECT_FALSE(residentMove->Enabled()) << "the resident stays where it is";
    EXPECT_FALSE(step.IsWaiting());
    EXPECT_FALSE(step._arrowItem->IsShown());

    auto& burglar =
        world.CreateGameObject("Burglar").AddComponent<Pilfero::Game::PlayerCharacterController>();
    step._interactiveZone->onDetectComponent.Raise(&burglar, false);  // leaving: nothing
    EXPECT_EQ(waits, 0);
    step._interactiveZone->onDetectComponent.Raise(&burglar, true);
    EXPECT_TRUE(step.IsWaiting());
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(step._arrowItem->IsShown());
    EXPECT_TRUE(step._effectObject->ActiveSelf());
    EXPECT_FALSE(step._interactiveZone->GetGameObject().ActiveSelf()) << "the zone is done";

    // The spot is at x 2.0, so this point is 0.4 away and inside the radius.
    EXPECT_TRUE(step.CheckPlace({2.4f, 0.0f, -3.0f}));
    EXPECT_FALSE(step.CheckPlace({2.6f, 0.0f, -3.0f})) << "0.6 from the spot with the default radius of 0.5";

    auto& trap = world.CreateGameObject("Trap").AddComponent<Pilfero::Game::TrapStunInteractiveItem>();
    step.SetTrapItem(&trap);
    EXPECT_TRUE(residentMove->Enabled()) << "released";
    EXPECT_FALSE(step._arrowItem->IsShown());
    EXPECT_FALSE(step._effectObject->ActiveSelf());
    EXPECT_FALSE(step.IsComplete()) << "only when the trap goes off";
    trap.onInvoke.Raise(&trap, false);
    EXPECT_TRUE(step.IsComplete());
    trap.onInvoke.Raise(&trap, false);  // the trap placed again elsewhere later
    // The journal is counted because IsComplete would stay true after a second completion and so
    // would not reveal it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), Entry{"complete", &step}), 1);
}

TEST_F(LevelTutorialTest, ARestartReturnsEveryStepAndTheNextAttemptRunsThemAgain) {
    auto& first = AddWorthStep({3.0f, 0.5f, -2.0f});
    auto& trapStep = AddTrapStep(EInteractiveItemId::TRAP_STUN_BANANA, true);
    Run();
    Take(0);
    ASSERT_TRUE(trapStep.IsActive());
    auto& trap = world.CreateGameObject("Trap").AddComponent<Pilfero::Game::TrapStunInteractiveItem>();
    // The step is left with a placed trap at the moment of the restart, which is what the later
    // onInvoke puts to the test.
    trapStep.SetTrapItem(&trap);

    tutorial().SetActive(false);
    tutorial().Restart(true);
    EXPECT_FALSE(first.IsComplete());
    EXPECT_FALSE(trapStep.IsActive());
    trap.onInvoke.Raise(&trap, false);  // the last attempt's trap, back in its pool, goes off elsewhere
    EXPECT_FALSE(trapStep.IsComplete());
    tutorial().SetActive(true);
    EXPECT_TRUE(first.IsActive()) << "the tutorial runs again on every attempt";
}

TEST_F(LevelTutorialTest, AStoppedTutorialIgnoresCompletions) {
    auto& first = AddWorthStep({3.0f, 0.5f, -2.0f});
    AddWorthStep({-3.0f, 0.5f, 2.0f});
    Run();
    tutorial().SetActive(false);
    EXPECT_FALSE(first.IsActive());
    // Run has already recorded the first activation, so the journal is emptied to let the final
    // check see just what a stopped tutorial raises.
    journal.clear();
    Take(0);
    EXPECT_TRUE(first.IsComplete()) << "the step itself still notices its valuable";
    EXPECT_TRUE(journal.empty());
}

TEST_F(LevelTutorialTest, TheBurglarStandsStillWhileATrapStepWaitsAndWalksOnceItIsDone) {
    auto& step = AddTrapStep(EInteractiveItemId::TRAP_STUN_BANANA, true);
    auto& burglarObject = world.CreateGameObject("Burglar");
    auto& burglar = burglarObject.AddComponent<Pilfero::Game::PlayerCharacterController>();
    auto& move = burglarObject.AddComponent<Pilfero::Game::CharacterMoveController>();
    burglar._moveController = &move;
    // The move controller is assigned before Initialize, and the stage already has its tutorial,
    // created by AddTrapStep above, when SetUpLevel runs.
    burglar.Initialize(*levels);
    SetUpLevel();  // the burglar follows the stage and its tutorial
    Run();
    // An active step alone does not stop the burglar; the hold begins when it enters the zone and
    // the step starts waiting.
    ASSERT_TRUE(move.Enabled());
    step._interactiveZone->onDetectComponent.Raise(&burglar, true);
    EXPECT_FALSE(move.Enabled()) << "waiting for the trap";
    auto& trap = world.CreateGameObject("Trap").AddComponent<Pilfero::Game::TrapStunInteractiveItem>();
    step.SetTrapItem(&trap);
    // The resident and the burglar are released at different moments: the resident when the trap
    // is placed, the burglar when it goes off.
    EXPECT_FALSE(move.Enabled()) << "until the trap goes off";
    trap.onInvoke.Raise(&trap, false);
    EXPECT_TRUE(move.Enabled());
}

}  // namespace
}  // namespace Corvane::Project::Game
