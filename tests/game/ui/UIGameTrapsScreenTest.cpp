// The traps screen: which traps are offered with how many charges, dragging a trap onto the floor
// (green where it may go, red where not), the drop, and the trap tutorial's hand and spot.
#include "OverlayFixture.hpp"

#include "analytics/AnalyticsController.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "game/characters/CharacterMoveController.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/traps/LevelTrapItemsController.hpp"
#include "game/ui/UIGameTrapsScreen.hpp"
#include "project/configs/PlayerConfig.hpp"
#include "project/configs/TrapsConfigs.hpp"
#include "project/game/GameLayers.hpp"
#include "project/game/LevelTutorialController.hpp"
#include "project/game/tutorial/LevelTutorTrapItem.hpp"

namespace Corvane::Pilfero::Game::UI::test {
namespace {

using Project::GameLayers;
using Tools::EVibrationType;

const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class UIGameTrapsScreenTest : public OverlayFixture {
  protected:
    // The order matters: the trap files must exist before the configs load, and BuildHouse must
    // come before BuildScreen, which hands the burglar to the screen. Layout comes last, when all
    // the elements are there to be measured.
    UIGameTrapsScreenTest() {
        WriteContent();
        trapsConfigs = assets.Load<Project::Configs::TrapsConfigs>("configs/TrapsConfigs");
        trapsConfigs->Initialize();
        playerConfig._placeTrapRadius = 3.0f;
        BuildHouse();
        BuildScreen();
        Layout();
    }
    // Two traps that differ in each rule under test. The banana opens at level 3 with one charge
    // there and two later, and costs 50; the toilet is there from level 0, has a single charge and
    // no price. The banana stands last in the list, and a tutorial test relies on that when it
    // removes the last config.
    void WriteContent() {
        Write("traps/TestBanana", R"({"object": {"name": "Banana", "layer": 12, "components": [
            {"type": "TrapStunInteractiveItem", "fields": {"_itemId": "TRAP_STUN_BANANA"}},
            {"type": "SphereCollider", "fields": {"_isTrigger": true, "_radius": 0.5}}]}})");
        Write("configs/traps/Banana", R"({"asset": "TrapConfig", "fields": {"_itemId": "TRAP_STUN_BANANA",
            "_assetPath": "traps/TestBanana", "_name": "Banana", "_itemSprite": "banana", "_itemInactiveSprite": "banana_off",
            "_levelActivate": 3, "_price": 50, "_countOnLevel": 2, "_countOnActivateLevel": 1, "_placeRadius": 0.5}})");
        Write("traps/TestToilet", R"({"object": {"name": "Toilet", "layer": 12, "components": [
            {"type": "TrapStunInteractiveItem", "fields": {"_itemId": "TRAP_STUN_TOILET"}},
            {"type": "SphereCollider", "fields": {"_isTrigger": true, "_radius": 0.5}}]}})");
        Write("configs/traps/Toilet", R"({"asset": "TrapConfig", "fields": {"_itemId": "TRAP_STUN_TOILET",
            "_assetPath": "traps/TestToilet", "_name": "Toilet", "_levelActivate": 0, "_price": 0,
            "_countOnLevel": 1, "_countOnActivateLevel": 1, "_placeRadius": 0.5}})");
        Write("configs/TrapsConfigs", R"({"asset": "TrapsConfigs", "fields": {"_configs": [
            "configs/traps/Toilet", "configs/traps/Banana"]}})");
    }
    /// A floor of 20 x 20 around the origin, a wall at x = 4, and the burglar at the origin.
    void BuildHouse() {
        auto& floor = world.CreateGameObject("Floor", &stage->GetTransform());
        floor.SetLayer(GameLayers::Ground);
        // Centred half a unit down with a height of 1, so the floor's top lies at y = 0, the
        // height of the points the tests aim at.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
        auto& wall = world.CreateGameObject("Wall", &stage->GetTransform());
        wall.SetLayer(GameLayers::Walls);
        wall.GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
        // The wall is 0.4 thick and fills x from 3.8 to 4.2 along the whole depth of the floor, so
        // a point at x = 4 is inside it whatever its z.
        wall.AddComponent<engine::BoxCollider>().SetSize({0.4f, 2.0f, 20.0f});
        auto& burglarObject = world.CreateGameObject("Burglar");
        burglarObject.SetLayer(GameLayers::Player);
        burglarObject.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        burglar = &burglarObject.AddComponent<PlayerCharacterController>();
        traps =
            &world.CreateGameObject("Traps", &stage->GetTransform()).AddComponent<LevelTrapItemsController>();
        stage->_trapItemsController = traps;
    }
    void BuildScreen() {
        auto& go = MakeElement("TrapsScreen");
        // The screen stays inactive while its parts are assigned and is switched on only when all
        // the references are set, so nothing in it runs half wired.
        go.SetActive(false);
        group = &go.AddComponent<engine::ui::CanvasGroup>();
        screen = &go.AddComponent<UIGameTrapsScreen>();
        screen->_canvasGroup = group;
        auto& row = MakeElement("Row", &go.GetTransform());
        row.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({600.0f, 260.0f});
        row.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0.0f, -800.0f});
        screen->_rootTrapItems = row.GetComponent<engine::ui::RectTransform>();
        // Only one button is built although the screen offers up to two traps: this one is the
        // model for the buttons and stays inactive itself. Tests must take the real buttons from
        // ItemOf.
        auto& button = MakeElement("TrapButton", &row.GetTransform());
        button.SetActive(false);
        auto& item = button.AddComponent<UIGameTrapItem>();
        auto& icons = MakeElement("Icons", &button.GetTransform());
        item._iconContainerPanel = icons.GetComponent<engine::ui::RectTransform>();
        item._iconImage = &MakeElement("Icon", &icons.GetTransform()).AddComponent<engine::ui::Image>();
        item._iconInactiveImage =
            &MakeElement("IconOff", &icons.GetTransform()).AddComponent<engine::ui::Image>();
        item._nameText = &MakeElement("Name", &button.GetTransform()).AddComponent<engine::ui::Text>();
        auto& countPanel = MakeElement("CountPanel", &button.GetTransform());
        item._countPanel = &countPanel;
        item._countText = &MakeElement("Count", &countPanel.GetTransform()).AddComponent<engine::ui::Text>();
        auto& shop = MakeElement("Shop", &button.GetTransform());
        item._shopPanel = &shop;
        item._priceText = &MakeElement("Price", &shop.GetTransform()).AddComponent<engine::ui::Text>();
        screen->_baseTrapItem = &item;
        // The hand is no child of the screen's element, so it is positioned and faded on its own.
        auto& hand = MakeElement("Hand");
        hand.AddComponent<engine::ui::CanvasGroup>();
        screen->_tutorHandItem = &hand.AddComponent<UIGameTrapTutorItem>();
        screen->_tutorHandItem->_canvasGroup = hand.GetComponent<engine::ui::CanvasGroup>();
        go.SetActive(true);
        // Four overloads, told apart by their argument, give the screen its levels, the trap list,
        // the burglar's reach and the burglar. All four have to be called before the first level
        // is set up.
        screen->Initialize(*levels);
        screen->Initialize(*trapsConfigs);
        screen->Initialize(playerConfig);
        screen->Initialize(*burglar);
    }
    /// The level of that index set up and its stage started.
    void StartLevel(int index) {
        SetUpLevel(index);
        stage->SetActive(true);
        // The buttons appear with the level, so they need a layout of their own here: Drag reads a
        // button's screen rectangle to find where the finger goes down.
        Layout();
    }
    // For traps that the level offers. A test that expects a trap to be absent asks ItemOf
    // directly and compares with null.
    UIGameTrapItem& Button(EInteractiveItemId id) {
        UIGameTrapItem* item = screen->ItemOf(id);
        EXPECT_NE(item, nullptr) << engine::EnumName(id);
        return *item;
    }
    engine::ui::PointerEventData At(glm::vec2 pixel) {
        engine::ui::PointerEventData data;
        data.position = pixel;
        data.screenSize = glm::vec2(kScreen);
        return data;
    }
    /// The finger that puts the dragged icon (100 units above it) over the floor point (x, z).
    static glm::vec2 FingerFor(float x, float z) { return PixelOf(x, z) + glm::vec2(0.0f, 100.0f); }
    /// A drag from the button to the finger point, then (when `drop`) the release there.
    void Drag(UIGameTrapItem& item, glm::vec2 finger, bool drop = true) {
        // The handlers are called directly, in the order a real drag would bring them. With `drop`
        // false the drag stays open, so a test can look at the tint, move on with OnDrag and
        // release with OnEndDrag itself.
        const glm::vec2 onButton = item.GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
        item.OnBeginDrag(At(onButton));
        item.OnDrag(At(finger));
        if (drop) item.OnEndDrag(At(finger));
    }
    engine::Color Tint(UIGameTrapItem& item) const { return item._iconImage->GetColor(); }
    // Counts bananas only; a toilet on the floor does not show here. No pool for the trap counts
    // as none placed.
    std::size_t TrapsPlaced() const {
        const auto* pool = traps->GetPool(EInteractiveItemId::TRAP_STUN_BANANA);
        return pool != nullptr ? pool->UsedCount() : 0;
    }

    std::shared_ptr<Project::Configs::TrapsConfigs> trapsConfigs;
    Project::Configs::PlayerConfig playerConfig;
    PlayerCharacterController* burglar = nullptr;
    LevelTrapItemsController* traps = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    UIGameTrapsScreen* screen = nullptr;
    VibrationStandIn vibration;
};

TEST_F(UIGameTrapsScreenTest, ATrapIsOfferedFromItsLevelOnWithItsFirstLevelChargesOnItsOwnLevel) {
    struct Case {
        int level;
        bool offered;
        int charges;
    };
    // The level before the opening one, the opening one and the one after. The toilet is offered
    // on each, hence a count of 1 without the banana and 2 with it.
    for (const Case c : {Case{2, false, 0}, Case{3, true, 1}, Case{4, true, 2}}) {
        StartLevel(c.level);
        UIGameTrapItem* banana = screen->ItemOf(EInteractiveItemId::TRAP_STUN_BANANA);
        EXPECT_EQ(banana != nullptr, c.offered) << c.level;
        if (banana != nullptr) {
            EXPECT_EQ(banana->Count(), c.charges) << c.level;
        }
        EXPECT_EQ(screen->ItemCount(), c.offered ? 2u : 1u);
        // Ends this level before the next turn of the loop sets up another on the same stage.
        stage->SetActive(false);
    }
}

TEST_F(UIGameTrapsScreenTest, NoTrapOfferedMeansNoTrapsScreen) {
    trapsConfigs->_configs.clear();
    // Clearing the list is not enough by itself: Initialize has to run again to take in the
    // change. The screen holds the same configs object, so it sees the empty list.
    trapsConfigs->Initialize();
    StartLevel(0);
    Run(0.5f);
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
}

TEST_F(UIGameTrapsScreenTest, OneChargeShowsNoNumberAndAUsedUpTrapShowsItsPriceOnlyWhenItHasOne) {
    StartLevel(4);
    UIGameTrapItem& banana = Button(EInteractiveItemId::TRAP_STUN_BANANA);
    UIGameTrapItem& toilet = Button(EInteractiveItemId::TRAP_STUN_TOILET);
    EXPECT_TRUE(banana._countText->GetGameObject().ActiveSelf());
    EXPECT_EQ(banana._countText->GetText(), "2");
    EXPECT_FALSE(toilet._countText->GetGameObject().ActiveSelf()) << "a single charge";
    EXPECT_EQ(banana._nameText->GetText(), "Banana");
    EXPECT_EQ(banana._iconImage->SpriteName(), "banana");

    Drag(toilet, FingerFor(1.0f, 1.0f));
    EXPECT_EQ(toilet.Count(), 0);
    EXPECT_FALSE(toilet._iconImage->Enabled());
    EXPECT_TRUE(toilet._iconInactiveImage->Enabled()) << "the greyed icon";
    EXPECT_FALSE(toilet._shopPanel->ActiveSelf()) << "no price, no shop";
    // Both points are 1.41 from the burglar, inside the reach of 3, and lie 2 apart. Together the
    // two drops use up both charges of level 4, and only then does the price take the place of the
    // count.
    Drag(banana, FingerFor(1.0f, -1.0f));
    Drag(banana, FingerFor(-1.0f, -1.0f));
    EXPECT_FALSE(banana._countPanel->ActiveSelf());
    EXPECT_TRUE(banana._shopPanel->ActiveSelf());
    EXPECT_EQ(banana._priceText->GetText(), "50");
}

TEST_F(UIGameTrapsScreenTest, TheDraggedIconIsGreenOverFloorInReachAndRedBeyondAWallOrTheReach) {
    StartLevel(4);
    UIGameTrapItem& banana = Button(EInteractiveItemId::TRAP_STUN_BANANA);
    // FingerFor adds 100 to y, and screen y grows downwards, so the finger is below the point and
    // the icon over it. The tests can then name the floor point that is judged.
    Drag(banana, FingerFor(1.0f, 1.0f), false);
    EXPECT_EQ(Tint(banana), kGreen);
    EXPECT_EQ(vibration.Count(EVibrationType::SoftImpact), 1) << "the drag begins";
    banana.OnDrag(At(FingerFor(4.0f, 1.0f)));
    EXPECT_EQ(Tint(banana), kRed) << "on the wall";
    // Open floor with no wall near it, 4 from the burglar, so the reach alone refuses it.
    banana.OnDrag(At(FingerFor(-4.0f, 0.0f)));
    EXPECT_EQ(Tint(banana), kRed) << "beyond the burglar's reach of 3";
    // No FingerFor here: the finger itself is at z = 2.5, which puts the icon at about 3.54, past
    // the reach of 3.
    banana.OnDrag(At(PixelOf(0.0f, 2.5f)));
    EXPECT_EQ(Tint(banana), kRed)
        << "the finger is in reach, but the icon 100 units (1.04) above it is what counts";
    // The icon is now at about z = 2.54, back within reach, and the same drag turns green again:
    // the tint is worked out anew at each move.
    banana.OnDrag(At(PixelOf(0.0f, 1.5f)));
    EXPECT_EQ(Tint(banana), kGreen);
}

/// The events the game code's analytics controller (its Instance) sends, caught at a bridge that
/// lives as long as the controller does.
struct AnalyticsStandIn {
    AnalyticsStandIn() {
        // The controller is shared by the whole program and goes on using the bridge it was given,
        // so the bridge is a static one and not a member that would die with the test.
        Analytics::AnalyticsController::Instance()->Initialize(Bridge());
        Bridge().onEvent.Add(
            this, [this](const Analytics::AnalyticsEventData& e) { events.push_back(e.EventName); });
    }
    ~AnalyticsStandIn() { Bridge().onEvent.Remove(this); }
    // A copy would not be registered itself, yet its destructor would still run Remove on the
    // bridge.
    AnalyticsStandIn(const AnalyticsStandIn&) = delete;
    AnalyticsStandIn& operator=(const AnalyticsStandIn&) = delete;
    static Analytics::AnalyticsBridge& Bridge() {
        static Analytics::AnalyticsBridge bridge;
        return bridge;
    }
    std::vector<std::string> events;
};

TEST_F(UIGameTrapsScreenTest, AGreenDropPlacesTheTrapThereAndUsesACharge) {
    // Made before the level starts, so the list compared at the end covers the start too: the
    // drop's event must be the only one.
    AnalyticsStandIn analytics;
    StartLevel(4);
    UIGameTrapItem& banana = Button(EInteractiveItemId::TRAP_STUN_BANANA);
    Drag(banana, FingerFor(-1.0f, 2.0f));
    ASSERT_EQ(TrapsPlaced(), 1u);
    EXPECT_EQ(banana.Count(), 1);
    EXPECT_EQ(vibration.Count(EVibrationType::SoftImpact), 2) << "drag and drop";
    EXPECT_EQ(banana._iconImage->GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}))
        << "the icon back, untinted";
    // The icon leaves the button during a drag. A local position of zero means it is back in its
    // container, ready for the next charge.
    EXPECT_EQ(banana.GetIconTransform()->GetTransform().LocalPosition(), glm::vec3(0.0f));
    const auto* trap = traps->GetGameObject().GetComponentInChildren<BaseTrapInteractiveItem>();
    ASSERT_NE(trap, nullptr);
    const glm::vec3 at = trap->GetItemTransform().Position();
    // The trap lands at the icon's point and not at the finger's, which would be off by about 1.04
    // in z. The small tolerance covers the way from pixel to floor.
    EXPECT_NEAR(at.x, -1.0f, 0.02f);
    EXPECT_NEAR(at.z, 2.0f, 0.02f);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"use_trap"}) << "the trap's use is reported";
}

TEST_F(UIGameTrapsScreenTest, ARefusedDropPlacesNothingKeepsTheChargeAndWarns) {
    AnalyticsStandIn analytics;
    StartLevel(4);
    UIGameTrapItem& banana = Button(EInteractiveItemId::TRAP_STUN_BANANA);
    // The point (4, 0) is inside the wall and also 4 from the burglar, outside the reach of 3.
    Drag(banana, FingerFor(4.0f, 0.0f));
    EXPECT_EQ(TrapsPlaced(), 0u);
    EXPECT_EQ(banana.Count(), 2);
    EXPECT_EQ(vibration.Count(EVibrationType::Warning), 1);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(UIGameTrapsScreenTest, AUsedUpOrInactiveButtonIgnoresDragsEntirely) {
    StartLevel(3);
    UIGameTrapItem& banana = Button(EInteractiveItemId::TRAP_STUN_BANANA);
    Drag(banana, FingerFor(1.0f, 1.0f));
    ASSERT_EQ(banana.Count(), 0);
    // The count of all vibrations of any kind, so a warning for the ignored drag would be noticed
    // as well as a soft tap.
    const auto played = vibration.haptics->played.size();
    // A spot that would be accepted if there were a charge: in reach and on open floor. The empty
    // button alone makes the difference.
    Drag(banana, FingerFor(1.0f, -1.0f));
    EXPECT_EQ(TrapsPlaced(), 1u);
    EXPECT_EQ(vibration.haptics->played.size(), played) << "no events, no vibration";
    EXPECT_FALSE(banana.IsDragging());
}

TEST_F(UIGameTrapsScreenTest, DeactivatingAndReactivatingTheStageRestoresTheCharges) {
    StartLevel(4);
    Drag(Button(EInteractiveItemId::TRAP_STUN_BANANA), FingerFor(1.0f, 1.0f));
    ASSERT_EQ(Button(EInteractiveItemId::TRAP_STUN_BANANA).Count(), 1);
    stage->SetActive(false);
    stage->SetActive(true);
    // The button is asked for again and not kept from before, because the restart hands the
    // buttons out anew. A count of 2 and not 4 shows that the earlier ones went back first.
    EXPECT_EQ(Button(EInteractiveItemId::TRAP_STUN_BANANA).Count(), 2);
    EXPECT_EQ(screen->ItemCount(), 2u) << "the same buttons again, from the pool";
}

class UIGameTrapsScreenTutorialTest : public UIGameTrapsScreenTest {
  protected:
    // The base fixture has already built the stage, the house and the screen. The tutorial is
    // attached to the stage here, before StartLevel sets the level up.
    UIGameTrapsScreenTutorialTest() {
        auto& tutorialObject = world.CreateGameObject("Tutorial", &stage->GetTransform());
        tutorial = &tutorialObject.AddComponent<LevelTutorialController>();
        auto& stepObject = world.CreateGameObject("TrapStep", &tutorialObject.GetTransform());
        step = &stepObject.AddComponent<Project::Game::LevelTutorTrapItem>();
        step->_itemType = Project::Game::ELevelTutorItemType::TRAP_ITEM;
        step->_trapId = EInteractiveItemId::TRAP_STUN_BANANA;
        auto& residentObject = world.CreateGameObject("Resident", &stage->GetTransform());
        resident = &residentObject.AddComponent<EnemyCharacterController>();
        step->_enemyCharacterController = resident;
        step->_interactiveZone =
            &world.CreateGameObject("Zone", &stepObject.GetTransform()).AddComponent<BaseInteractiveZone>();
        auto& spot = world.CreateGameObject("Spot", &stepObject.GetTransform());
        // The spot is 2.24 from the burglar, inside the reach of 3, so the step can be done from
        // where he stands.
        spot.GetTransform().SetPosition({-2.0f, 0.0f, 1.0f});
        step->_destinationPoint = &spot.GetTransform();
        tutorial->_items.emplace_back(step);
        stage->_levelTutorialController = tutorial;
    }
    /// The trap tutorial level: its stage starts (with `before` done then), the tutorial runs, and
    /// the burglar walks into the step's zone.
    void StartTutorial(const std::function<void()>& before = {}) {
        // Level 3 gives the banana exactly one charge, which is what makes a charge spent too
        // early matter to the step.
        StartLevel(3);
        resident->SetActive(true);
        // Runs after the buttons exist but before the tutorial does, so a drop made here is judged
        // by the ordinary rules and not held to the spot. An empty function is skipped.
        if (before) before();
        tutorial->Initialize();
        tutorial->SetActive(true);
        // The zone's event is raised by hand in place of the burglar walking in; the step begins
        // with it.
        step->_interactiveZone->onDetectComponent.Raise(burglar, true);
    }
    UIGameTrapTutorItem& Hand() { return *screen->_tutorHandItem; }

    LevelTutorialController* tutorial = nullptr;
    Project::Game::LevelTutorTrapItem* step = nullptr;
    EnemyCharacterController* resident = nullptr;
};

TEST_F(UIGameTrapsScreenTutorialTest, TheHandLoopsFromTheButtonToTheSpotWhileTheStepWaits) {
    StartTutorial();
    EXPECT_TRUE(screen->IsTutorialActive());
    ASSERT_TRUE(Hand().IsShowing());
    UIGameTrapItem& banana = Button(EInteractiveItemId::TRAP_STUN_BANANA);
    const glm::vec2 button = ScreenOf(banana.GetIconTransform()->GetTransform());
    Run(kFrame);
    EXPECT_NEAR(glm::distance(ScreenOf(Hand().GetTransform()), button), 0.0f, 1.0f)
        << "it starts on the button";
    // The hand is looked at 0.125 s, 0.875 s and 1.125 s after the step began: on the button,
    // clearly away from it, and over the spot.
    Run(0.75f);  // half-way along
    const glm::vec2 midway = ScreenOf(Hand().GetTransform());
    EXPECT_GT(glm::distance(midway, button), 10.0f);
    Run(0.25f);
    EXPECT_NEAR(glm::distance(ScreenOf(Hand().GetTransform()), PixelOf(-2.0f, 1.0f)), 0.0f, 1.0f)
        << "and ends over the spot";
    // Well past the end of the first pass, so a hand that played only once would be gone by now.
    Run(1.0f);
    EXPECT_TRUE(Hand().IsShowing()) << "again and again";
}

TEST_F(UIGameTrapsScreenTutorialTest, OnlyTheSpotTakesTheTrapAndPlacingItThereReleasesTheResident) {
    StartTutorial();
    UIGameTrapItem& banana = Button(EInteractiveItemId::TRAP_STUN_BANANA);
    Drag(banana, FingerFor(1.0f, 1.0f), false);
    EXPECT_EQ(Tint(banana), kRed) << "allowed floor, but not the spot";
    banana.OnEndDrag(At(FingerFor(1.0f, 1.0f)));
    EXPECT_EQ(TrapsPlaced(), 0u);
    EXPECT_EQ(banana.Count(), 1);
    // About 0.22 from the spot: the drop need not be exact, only close. It is also 2.46 from the
    // burglar, still in reach.
    Drag(banana, FingerFor(-2.2f, 1.1f), false);
    EXPECT_EQ(Tint(banana), kGreen);
    banana.OnEndDrag(At(FingerFor(-2.2f, 1.1f)));
    EXPECT_EQ(TrapsPlaced(), 1u);
    Run(0.5f);
    EXPECT_FALSE(Hand().IsShowing()) << "the hand fades out";
    auto* trap = traps->GetGameObject().GetComponentInChildren<BaseTrapInteractiveItem>();
    ASSERT_NE(trap, nullptr);
    // Raised by hand, so the resident needs no path or movement here. The step listens to the
    // placed trap and is complete once that trap goes off.
    trap->onInvoke.Raise(trap, false);  // the resident walked into it
    EXPECT_TRUE(step->IsComplete());
    EXPECT_FALSE(screen->IsTutorialActive());
}

TEST_F(UIGameTrapsScreenTutorialTest, AStepWhoseTrapHasNoButtonHereIsSkipped) {
    // The banana is the last entry written by WriteContent, so removing the last one leaves only
    // the toilet.
    trapsConfigs->_configs.pop_back();  // no banana offered
    trapsConfigs->Initialize();
    StartTutorial();
    EXPECT_TRUE(step->IsComplete());
    EXPECT_FALSE(Hand().IsShowing());
}

TEST_F(UIGameTrapsScreenTutorialTest, AChargeSpentBeforeTheStepBeganIsGivenBack) {
    StartTutorial([&] {
        // The drop at (1, 1) is accepted here although it is not the spot, because the step has
        // not begun.
        Drag(Button(EInteractiveItemId::TRAP_STUN_BANANA), FingerFor(1.0f, 1.0f));  // the only charge
        ASSERT_EQ(Button(EInteractiveItemId::TRAP_STUN_BANANA).Count(), 0);
    });
    UIGameTrapItem& banana = Button(EInteractiveItemId::TRAP_STUN_BANANA);
    EXPECT_EQ(banana.Count(), 1) << "the step can still be done";
    EXPECT_TRUE(banana._iconImage->Enabled());
    EXPECT_TRUE(Hand().IsShowing());
    EXPECT_FALSE(step->IsComplete());
}

TEST_F(UIGameTrapsScreenTutorialTest, AChargeSpentWhenTheResidentIsGoneSkipsTheStep) {
    StartTutorial([&] {
        Drag(Button(EInteractiveItemId::TRAP_STUN_BANANA), FingerFor(1.0f, 1.0f));
        // The only difference from the test before: with the resident inactive the step is
        // completed at once, and the charge is not given back.
        resident->SetActive(false);  // it walked into that trap and is out
    });
    EXPECT_TRUE(step->IsComplete()) << "the burglar is never left waiting for a trap that cannot work";
    EXPECT_EQ(Button(EInteractiveItemId::TRAP_STUN_BANANA).Count(), 0);
}

}  // namespace
}  // namespace Corvane::Pilfero::Game::UI::test
