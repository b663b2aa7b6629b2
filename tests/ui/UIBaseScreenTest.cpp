// The open/close state machine of a plain screen: which calls act from which state, the order of
// hooks and events, and the root object following the state.

#include "ScreenFixture.hpp"
#include "ui/screens/UIBaseScreen.hpp"

#include "engine/core/Enum.hpp"

#include <string>
#include <vector>

namespace Corvane::UI::test {
namespace {

using Screens::EScreenState;
using Screens::UIBaseScreen;

// Checks the state machine of a screen without animation, where a show or hide settles within the
// call, so no test here advances the world. MakeScreen subscribes to the four events and records
// each with the state and root activity at that moment, which lets a single journal comparison
// cover order, state and visibility together. The main table pairs a resting state with a call and
// lists the end state and the events expected. TestScreen only makes the developer actions
// callable.
class TestScreen : public UIBaseScreen {
  public:
    using UIBaseScreen::DebugHide;
    using UIBaseScreen::DebugShow;
};

class UIBaseScreenTest : public ScreenFixture {
  protected:
    /// A screen on its own holder object, driving its own root, with every event noted in the
    /// journal as "<event> <state> <root active or inactive>", as a subscriber sees it.
    TestScreen& MakeScreen() {
        // Root and holder are separate objects, so deactivating the root leaves the object that
        // carries the screen alone.
        engine::GameObject& root = MakeElement("ScreenRoot");
        auto& screen = MakeElement("ScreenHolder").AddComponent<TestScreen>();
        screen._gameObject = root;
        // Builds one callback for each event name. screen and root are references, so the captures
        // refer to the objects themselves and stay valid after MakeScreen returns; event points to
        // a string literal, which lives as long as the program.
        auto note = [this, &screen, &root](const char* event) {
            return [this, event, &screen, &root] {
                // State and root are read when the event fires, not when it is subscribed, giving
                // entries such as "beforeShow OPENING active".
                journal.push_back(std::string(event) + " " +
                                  std::string(engine::EnumName(screen.ScreenState())) +
                                  (root.ActiveSelf() ? " active" : " inactive"));
            };
        };
        screen.onBeforeShow.Add(this, note("beforeShow"));
        screen.onAfterShow.Add(this, note("afterShow"));
        screen.onBeforeHide.Add(this, note("beforeHide"));
        screen.onAfterHide.Add(this, note("afterHide"));
        return screen;
    }
};

TEST(EScreenStateTest, OpensFromTheTwentiesAndClosesFromTheTens) {
    struct Case {
        EScreenState state;
        bool canOpen;
        bool canClose;
    };
    // The transitional states allow the opposite call, so a running change can be reversed:
    // OPENING can close and CLOSING can open. NONE allows neither, so a new screen needs force.
    const Case cases[] = {
        {EScreenState::NONE, false, false}, {EScreenState::OPENING, false, true},
        {EScreenState::OPEN, false, true},  {EScreenState::CLOSING, true, false},
        {EScreenState::CLOSE, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)));
        EXPECT_EQ(Screens::CanOpen(c.state), c.canOpen);
        EXPECT_EQ(Screens::CanClose(c.state), c.canClose);
    }
}

TEST_F(UIBaseScreenTest, CallsActOnlyFromTheStatesThatAllowThem) {
    enum class Call { ShowUnforced, ShowForced, HideUnforced, HideForced };
    struct Case {
        const char* name;
        EScreenState from;  // NONE, OPEN or CLOSE: a plain screen never rests in between
        Call call;
        EScreenState to;
        std::vector<std::string> events;
    };
    // The root is activated before beforeShow and deactivated before afterHide, so subscribers to
    // beforeShow, afterShow and beforeHide all find it active.
    const std::vector<std::string> shown = {"beforeShow OPENING active", "afterShow OPEN active"};
    const std::vector<std::string> hidden = {"beforeHide CLOSING active", "afterHide CLOSE inactive"};
    // Forcing a new screen closed still gives the hidden list, because its root starts active.
    // Hiding a closed screen again differs: its root is already inactive at beforeHide, so that
    // case spells out its own entries.
    const Case cases[] = {
        {"new screen ignores an unforced show",
         EScreenState::NONE,
         Call::ShowUnforced,
         EScreenState::NONE,
         {}},
        {"new screen ignores an unforced hide",
         EScreenState::NONE,
         Call::HideUnforced,
         EScreenState::NONE,
         {}},
        {"new screen opens when forced", EScreenState::NONE, Call::ShowForced, EScreenState::OPEN, shown},
        {"new screen closes when forced", EScreenState::NONE, Call::HideForced, EScreenState::CLOSE, hidden},
        {"open screen ignores an unforced show",
         EScreenState::OPEN,
         Call::ShowUnforced,
         EScreenState::OPEN,
         {}},
        {"open screen shows again when forced", EScreenState::OPEN, Call::ShowForced, EScreenState::OPEN,
         shown},
        {"open screen closes", EScreenState::OPEN, Call::HideUnforced, EScreenState::CLOSE, hidden},
        {"closed screen ignores an unforced hide",
         EScreenState::CLOSE,
         Call::HideUnforced,
         EScreenState::CLOSE,
         {}},
        {"closed screen hides again when forced",
         EScreenState::CLOSE,
         Call::HideForced,
         EScreenState::CLOSE,
         {"beforeHide CLOSING inactive", "afterHide CLOSE inactive"}},
        {"closed screen opens", EScreenState::CLOSE, Call::ShowUnforced, EScreenState::OPEN, shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new screen, since one that has been used rests in OPEN or CLOSE and
        // not in NONE.
        TestScreen& screen = MakeScreen();
        // Setup is forced because NONE refuses unforced calls. CLOSE is reached by way of OPEN, so
        // the root is deactivated by a real hide.
        if (c.from != EScreenState::NONE) screen.Show(true);
        if (c.from == EScreenState::CLOSE) screen.Hide(true);
        ASSERT_EQ(screen.ScreenState(), c.from);
        // Drops the events of the setup, so the comparison below sees only the call under test.
        journal.clear();

        switch (c.call) {
            case Call::ShowUnforced:
                screen.Show(false);
                break;
            case Call::ShowForced:
                screen.Show(true);
                break;
            case Call::HideUnforced:
                screen.Hide(false);
                break;
            case Call::HideForced:
                screen.Hide(true);
                break;
        }
        EXPECT_EQ(screen.ScreenState(), c.to);
        EXPECT_EQ(journal, c.events);
    }
}

TEST_F(UIBaseScreenTest, DeveloperActionsForceTheCall) {
    TestScreen& screen = MakeScreen();
    screen.DebugShow();
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
    screen.DebugHide();
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
    screen.DebugHide();  // forced: hides again from CLOSE
    // Three forced calls with two events each make six; an ignored second hide would leave four.
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(UIBaseScreenTest, AScreenWithoutRootStillChangesState) {
    // Has no root and no subscribers, so the state alone is checked. The hide can be unforced
    // because the screen is OPEN by then.
    auto& screen = MakeElement("Bare").AddComponent<TestScreen>();
    screen.Show(true);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
    screen.Hide(false);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
}

}  // namespace
}  // namespace Corvane::UI::test
