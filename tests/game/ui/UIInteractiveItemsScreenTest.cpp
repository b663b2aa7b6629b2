// The marker over the item the burglar is busy with: its ring follows the item's wait.
#include "OverlayFixture.hpp"

#include "game/items/WorthMoneyInteractiveItem.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/ui/UIInteractiveItemsScreen.hpp"

namespace Corvane::Pilfero::Game::UI::test {
namespace {

class UIInteractiveItemsScreenTest : public OverlayFixture {
  protected:
    // The layer is inactive while it is wired, like the traps screen. The marker under it is a
    // model that stays switched off; the markers in use come from the pool. Burglar and screen are
    // initialized before SetUpLevel, so they are ready when the level arrives, and the last half
    // second lets the layer fade in.
    UIInteractiveItemsScreenTest() {
        auto& layer = MakeElement("Markers");
        layer.SetActive(false);
        screen = &layer.AddComponent<UIInteractiveItemsScreen>();
        auto& templateObject = MakeElement("MarkerTemplate", &layer.GetTransform());
        templateObject.SetActive(false);
        auto& marker = templateObject.AddComponent<UIWorthInteractiveItem>();
        marker._progressImage =
            &MakeElement("Ring", &templateObject.GetTransform()).AddComponent<engine::ui::Image>();
        screen->_baseWorthItem = &marker;
        layer.SetActive(true);

        auto& itemObject = world.CreateGameObject("Valuable", &stage->GetTransform());
        itemObject.GetTransform().SetPosition({-2.0f, 0.5f, 1.0f});
        item = &itemObject.AddComponent<WorthMoneyInteractiveItem>();
        burglar = &world.CreateGameObject("Burglar").AddComponent<PlayerCharacterController>();
        burglar->Initialize(*levels);
        screen->Initialize(*burglar);
        screen->Initialize(*levels);
        SetUpLevel();
        stage->SetActive(true);
        Run(0.5f);
    }
    // Looked up afresh at each call, and null as soon as the burglar lets go of the item, even
    // while the old marker is still shrinking. Keep the pointer from before to watch that.
    UIWorthInteractiveItem* Marker() const { return screen->MarkerOf(*burglar); }

    UIInteractiveItemsScreen* screen = nullptr;
    WorthMoneyInteractiveItem* item = nullptr;
    PlayerCharacterController* burglar = nullptr;
};

TEST_F(UIInteractiveItemsScreenTest, TheRingFillsWithTheItemsWaitOverTheItem) {
    ASSERT_TRUE(burglar->SetInteractiveItemDoing(item, true));
    UIWorthInteractiveItem* marker = Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetInteractiveItem(), item);
    EXPECT_FLOAT_EQ(marker->Progress(), 0.0f);
    // The event carries the time waited and the whole wait: 0.3 of 1.2 s fills a quarter of the
    // ring.
    item->onInvokeDelay.Raise(0.3f, 1.2f);
    EXPECT_FLOAT_EQ(marker->Progress(), 0.25f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(marker->GetTransform().LocalScale().x, 1.0f);
    // The item stands 0.5 above the floor, while the expected pixel is given by x and z alone.
    EXPECT_NEAR(ScreenOf(marker->GetTransform()).x, PixelOf(-2.0f, 1.0f).x, 0.5f) << "over the item";
    EXPECT_NEAR(ScreenOf(marker->GetTransform()).y, PixelOf(-2.0f, 1.0f).y, 0.5f);
}

TEST_F(UIInteractiveItemsScreenTest, LeavingEarlyShrinksTheMarkerAwayAndComingBackStartsTheRingAgain) {
    burglar->SetInteractiveItemDoing(item, true);
    UIWorthInteractiveItem* first = Marker();
    item->onInvokeDelay.Raise(0.6f, 1.2f);
    Run(0.5f);
    ASSERT_TRUE(burglar->SetInteractiveItemDoing(item, false));
    EXPECT_EQ(Marker(), nullptr);
    // Half-way through the half-second shrink: the marker is smaller but still there, and it goes
    // back to the pool only when the shrink ends.
    Run(0.25f);
    EXPECT_GT(first->GetTransform().LocalScale().x, 0.0f);
    EXPECT_LT(first->GetTransform().LocalScale().x, 1.0f);
    Run(0.25f);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->MarkersInUse(), 0u) << "back in the pool";
    item->onInvokeDelay.Raise(0.9f, 1.2f);  // no longer followed
    EXPECT_EQ(first->GetInteractiveItem(), nullptr);

    burglar->SetInteractiveItemDoing(item, true);
    EXPECT_EQ(Marker(), first) << "the pooled marker again";
    // The ring stood at 0.6 of 1.2, so at half, when the burglar left. A reused marker must drop
    // that old value.
    EXPECT_FLOAT_EQ(Marker()->Progress(), 0.0f);
}

TEST_F(UIInteractiveItemsScreenTest, AnItemWithoutAWaitLeavesTheRingEmpty) {
    burglar->SetInteractiveItemDoing(item, true);
    // Time alone does not move the ring; only the item's wait event does, and none is raised here.
    Run(1.0f);
    EXPECT_FLOAT_EQ(Marker()->Progress(), 0.0f);
}

TEST_F(UIInteractiveItemsScreenTest, TheStageStoppingReturnsEveryMarkerAtOnceShrinkingOnesToo) {
    burglar->SetInteractiveItemDoing(item, true);
    Run(0.5f);
    burglar->SetInteractiveItemDoing(item, false);
    // Leaves the marker in the middle of its shrink, in use although it no longer belongs to the
    // burglar's item.
    Run(0.25f);
    stage->SetActive(false);
    EXPECT_EQ(screen->MarkersInUse(), 0u);
    // Runs past the moment the shrink would have ended. A marker handed back a second time then
    // would upset the pool's count.
    Run(0.5f);
    EXPECT_EQ(screen->MarkersInUse(), 0u) << "the shrink's end changes nothing";
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf()) << "the layer faded out";
}

}  // namespace
}  // namespace Corvane::Pilfero::Game::UI::test
