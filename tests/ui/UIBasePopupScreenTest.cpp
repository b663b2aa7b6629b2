// The fading popup: animated and instant shows and hides, the forced instant show that passes
// OPENING twice, and a show or hide that interrupts the other's fade.

#include "ScreenFixture.hpp"
#include "ui/screens/UIBasePopupScreen.hpp"

#include "engine/core/Enum.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace Corvane::UI::test {
namespace {

using Screens::EScreenState;
using Screens::UIBasePopupScreen;

// Steps one popup through its opening and closing states and compares the state, the group's
// alpha, the root's active flag and the events in the journal. Open and Close bring the popup to
// rest and clear the journal, so a test that starts with them sees only its own events. The
// arguments need care: with one, Show and Hide animate and the flag means force; with two, the
// first means animated and the second force. Show(true) is thus animated and forced, while
// Show(false, true) is instant and forced.
class TestPopup : public UIBasePopupScreen {
  public:
    using UIBasePopupScreen::DebugHideAnim;
    using UIBasePopupScreen::DebugShow;
    using UIBasePopupScreen::DebugShowAnim;
};

class UIBasePopupScreenTest : public ScreenFixture {
  protected:
    engine::ui::CanvasGroup& group = MakeGroup("PopupRoot");
    engine::GameObject& root = group.GetGameObject();
    // Must follow group and root, because MakePopup uses both while the fixture is being built.
    TestPopup& popup = MakePopup();

    float Alpha() const { return group.Alpha(); }
    EScreenState State() const { return popup.ScreenState(); }

    /// Opens the popup at once and forgets the events of doing so.
    void Open() {
        // Forced, because a new popup in NONE ignores an unforced show. The forced instant show
        // goes back to OPENING for the length of a fade, so 0.5 s must pass before the popup rests
        // in OPEN.
        popup.Show(false, true);
        Run(0.5f);
        ASSERT_EQ(State(), EScreenState::OPEN);
        journal.clear();
    }
    void Close() {
        popup.Hide(false, true);
        Run(0.5f);
        ASSERT_EQ(State(), EScreenState::CLOSE);
        journal.clear();
    }

  private:
    TestPopup& MakePopup() {
        // Starts the group invisible so that the first fade in has a range to cover.
        group.SetAlpha(0.0f);
        auto& p = MakeElement("PopupHolder").AddComponent<TestPopup>();
        p._gameObject = root;
        p._canvasGroup = group;
        // The four hooks write plain labels, so the journal gives the order and number of events
        // but not the state in which they came.
        p.onBeforeShow.Add(this, Note("beforeShow"));
        p.onAfterShow.Add(this, Note("afterShow"));
        p.onBeforeHide.Add(this, Note("beforeHide"));
        p.onAfterHide.Add(this, Note("afterHide"));
        return p;
    }
};

TEST_F(UIBasePopupScreenTest, AnimatedShowStaysOpeningForTheFade) {
    popup.Show(false);  // animated, unforced: a new popup does not open
    EXPECT_EQ(State(), EScreenState::NONE);

    popup.Show(true);  // animated, forced
    EXPECT_EQ(State(), EScreenState::OPENING);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeShow"}));

    // Two of the fade's four frames; the second Run below completes it, and only then do OPEN and
    // "afterShow" appear.
    Run(0.25f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_EQ(State(), EScreenState::OPENING);

    Run(0.25f);
    EXPECT_EQ(State(), EScreenState::OPEN);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeShow", "afterShow"}));
}

TEST_F(UIBasePopupScreenTest, AnimatedHideKeepsTheRootUntilTheFadeEnds) {
    Open();
    popup.Hide(false);  // animated, unforced
    EXPECT_EQ(State(), EScreenState::CLOSING);
    // One frame short of the end: the root must stay active while anything of the popup can still
    // be seen.
    Run(0.375f);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_GT(Alpha(), 0.0f);

    Run(0.125f);
    EXPECT_EQ(State(), EScreenState::CLOSE);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeHide", "afterHide"}));
}

TEST_F(UIBasePopupScreenTest, UnforcedInstantShowOpensOnceAtOnce) {
    // An unforced show is ignored in NONE, so the popup is first brought to CLOSE, from which it
    // may open.
    Close();
    popup.Show(false, false);
    EXPECT_EQ(State(), EScreenState::OPEN);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(root.ActiveSelf());
    // Waits longer than a fade to prove that no second pass follows, unlike the forced show in the
    // next test.
    Run(1.0f);
    EXPECT_EQ(State(), EScreenState::OPEN);
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeShow", "afterShow"}));
}

TEST_F(UIBasePopupScreenTest, ForcedInstantShowPassesOpeningAgainAndRaisesEachEventTwice) {
    Close();
    // Two passes run from this one call. The instant one raises beforeShow and afterShow; the
    // animated one then raises beforeShow and stays in OPENING for four frames before its own
    // afterShow.
    popup.Show(false, true);
    EXPECT_EQ(Alpha(), 1.0f);  // visible at once
    EXPECT_EQ(State(), EScreenState::OPENING);
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeShow", "afterShow", "beforeShow"}));

    Run(0.375f);
    EXPECT_EQ(State(), EScreenState::OPENING);
    Run(0.125f);
    EXPECT_EQ(State(), EScreenState::OPEN);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeShow", "afterShow", "beforeShow", "afterShow"}));
}

TEST_F(UIBasePopupScreenTest, ForcedInstantHideMirrorsTheShow) {
    Open();
    popup.DebugHideAnim();  // Hide(false, true)
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(State(), EScreenState::CLOSING);
    EXPECT_FALSE(root.ActiveSelf());  // the instant step closed it before the fade began
    // The second pass has nothing left to fade, yet it still holds CLOSING for the full 0.5 s.
    Run(0.5f);
    EXPECT_EQ(State(), EScreenState::CLOSE);
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeHide", "afterHide", "beforeHide", "afterHide"}));
}

TEST_F(UIBasePopupScreenTest, AShowOrHideInterruptsTheOthersFade) {
    struct Case {
        const char* name;
        bool startOpen;  // the running fade is a hide when the popup starts open
        bool interruptAnimated;
        EScreenState end;
        const char* neverRaised;  // the interrupted fade's after-hook
    };
    const Case cases[] = {
        {"animated show during an animated hide", true, true, EScreenState::OPEN, "afterHide"},
        {"instant show during an animated hide", true, false, EScreenState::OPEN, "afterHide"},
        {"animated hide during an animated show", false, true, EScreenState::CLOSE, "afterShow"},
        {"instant hide during an animated show", false, false, EScreenState::CLOSE, "afterShow"},
    };
    // All cases share the fixture's popup. Open and Close are forced, so they work from whatever
    // state the previous case ended in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.startOpen ? Open() : Close();
        c.startOpen ? popup.Hide(true, false) : popup.Show(true, false);
        Run(0.25f);
        // Unforced on purpose: a running hide must accept a show and a running show must accept a
        // hide without force.
        c.startOpen ? popup.Show(c.interruptAnimated, false) : popup.Hide(c.interruptAnimated, false);
        Run(1.0f);  // well past the first fade's end

        EXPECT_EQ(State(), c.end);
        EXPECT_EQ(root.ActiveSelf(), c.end == EScreenState::OPEN);
        EXPECT_EQ(Alpha(), c.end == EScreenState::OPEN ? 1.0f : 0.0f);
        // Counts one label instead of comparing the whole journal, since the interrupting call
        // adds its own events. Its after-event has the other name, so it cannot disturb the count.
        const int raised =
            static_cast<int>(std::count(journal.begin(), journal.end(), std::string(c.neverRaised)));
        EXPECT_EQ(raised, 0);
    }
}

TEST_F(UIBasePopupScreenTest, DeveloperShowAnimatesThroughTheVirtualSlot) {
    Close();
    popup.DebugShow();  // Show(true) on a popup: animated, forced
    EXPECT_EQ(State(), EScreenState::OPENING);
    Run(0.5f);
    EXPECT_EQ(State(), EScreenState::OPEN);

    Close();
    // Only alpha is checked: the forced second pass is still in OPENING at this point.
    popup.DebugShowAnim();  // Show(false, true): instant first
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(UIBasePopupScreenTest, WithoutCanvasGroupTheFadeStillTakesItsTime) {
    popup._canvasGroup = nullptr;
    // Half the usual length, so two frames complete it. The state change must come from the
    // duration, as there is no group whose alpha could reach an end.
    popup._popupDuration = 0.25f;
    popup.Show(true, true);
    Run(0.125f);
    EXPECT_EQ(State(), EScreenState::OPENING);
    Run(0.125f);
    EXPECT_EQ(State(), EScreenState::OPEN);
}

TEST_F(UIBasePopupScreenTest, DestroyedDuringAFadeEndsQuietly) {
    Open();
    popup.Hide(true, false);
    Run(0.125f);
    // The popup sits on its own holder object, apart from the root. Destroying the holder ends the
    // fade before "afterHide" and before the root is deactivated, so the root stays active.
    world.Destroy(popup.GetGameObject());
    Run(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"beforeHide"}));
    EXPECT_TRUE(root.ActiveSelf());
}

}  // namespace
}  // namespace Corvane::UI::test
