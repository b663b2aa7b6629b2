// The panel show/hide pattern: instant and tweened steps, the last call winning, timings, the
// scaling variant, interactable switching and a panel destroyed mid-animation.

#include "ScreenFixture.hpp"
#include "ui/screens/PanelShowHide.hpp"
#include "ui/screens/UIShowHidePanel.hpp"

#include "engine/tween/TweenHandle.hpp"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Corvane::UI::test {
namespace {

using Screens::PanelParts;
using Screens::PanelShowHide;
using Screens::PanelTiming;
using Screens::UIShowHidePanel;

// Drives a panel's show and hide steps, both through the panel's own calls and straight on its
// sequence, against one canvas group and root object shared by the whole fixture. Each test makes
// a panel, which by default starts hidden, begins a step, advances the world with Run, and
// compares alpha, the root's active flag and the journal. Callbacks reach the journal only through
// Note, so an empty journal proves that none ran. TestPanel opens the sequence and parts to the
// tests and lets them choose what creation does to the root.
class TestPanel : public UIShowHidePanel {
  public:
    bool hidesOnCreate = true;
    PanelShowHide& Sequence() { return _showHideSequence; }
    PanelParts MakeParts() { return Parts(); }

  protected:
    bool HidesOnCreate() const override { return hidesOnCreate; }
};

class PanelShowHideTest : public ScreenFixture {
  protected:
    // Declared before root, which is read from it; members are built in declaration order.
    engine::ui::CanvasGroup& group = MakeGroup("PanelRoot");
    engine::GameObject& root = group.GetGameObject();

    /// A panel whose fields are set before its creation hook runs, as a template does it.
    TestPanel& MakePanel(bool hidesOnCreate = true) {
        // Holds the creation hook back until the scope ends on return. Run any earlier, the hook
        // would see the default hidesOnCreate and no root or group.
        engine::World::ConstructionScope scope(world);
        auto& panel = MakeElement("Panel").AddComponent<TestPanel>();
        panel.hidesOnCreate = hidesOnCreate;
        panel._gameObject = root;
        panel._canvasGroup = group;
        return panel;
    }
};

// Both panels drive the same root and group, so the one that leaves them alone must come first: it
// finds the root active at alpha 1, and the second then hides it.
TEST_F(PanelShowHideTest, APanelHidesWhenCreatedUnlessItSaysOtherwise) {
    MakePanel(false);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(group.Alpha(), 1.0f);

    MakePanel(true);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(group.Alpha(), 0.0f);
}

TEST_F(PanelShowHideTest, DoShowFadesInAndCallsBackWhenTheFadeEnds) {
    TestPanel& panel = MakePanel();
    panel.DoShow(Note("shown"));
    EXPECT_TRUE(root.ActiveSelf());
    // Three of the four frames of a 0.5 s fade, so alpha must lie strictly between its ends; the
    // next 0.125 s finishes it.
    Run(0.375f);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    EXPECT_TRUE(journal.empty());
    Run(0.125f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
    EXPECT_FALSE(panel.IsAnimating());
}

TEST_F(PanelShowHideTest, DoHideDeactivatesTheRootOnlyWhenTheFadeEnds) {
    TestPanel& panel = MakePanel();
    // Creation left the panel hidden, so it is shown at once to give the fade something to hide.
    panel.Show();
    panel.DoHide(Note("hidden"));
    Run(0.375f);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_TRUE(journal.empty());
    Run(0.125f);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden"}));
}

TEST_F(PanelShowHideTest, TheLastCallWinsAndTheStoppedCallNeverCallsBack) {
    struct Case {
        const char* name;
        bool firstIsHide;
        // The lambdas capture nothing and so convert to plain function pointers, which lets calls
        // with different signatures share one table.
        void (*second)(TestPanel&);
        bool visible;
    };
    const Case cases[] = {
        {"DoShow during DoHide", true, [](TestPanel& p) { p.DoShow(nullptr); }, true},
        {"Show during DoHide", true, [](TestPanel& p) { p.Show(); }, true},
        {"DoHide during DoShow", false, [](TestPanel& p) { p.DoHide(nullptr); }, false},
        {"Hide during DoShow", false, [](TestPanel& p) { p.Hide(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // A new panel hides the shared root again on creation, which undoes the end state of the
        // previous case.
        TestPanel& panel = MakePanel();
        if (c.firstIsHide) {
            panel.Show();
            panel.DoHide(Note("first"));
        } else {
            panel.DoShow(Note("first"));
        }
        // Stops halfway, after two of four frames. The 1.0 s that follows outlasts both the rest
        // of the first fade and a full second one.
        Run(0.25f);
        c.second(panel);
        Run(1.0f);
        EXPECT_EQ(root.ActiveSelf(), c.visible);
        EXPECT_EQ(group.Alpha(), c.visible ? 1.0f : 0.0f);
        // The second call brings no callback of its own, so an entry here could only be the
        // stopped call's "first".
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(PanelShowHideTest, TimingDelaysAndStretchesTheFade) {
    TestPanel& panel = MakePanel();
    PanelShowHide& sequence = panel.Sequence();

    // Delay and duration add up: 0.5 s of waiting plus 0.5 s of fading ends at 1.0 s. The checks
    // fall at 0.5 s, 0.875 s and 1.0 s.
    sequence.DoShow(panel.MakeParts(), Note("late"), PanelTiming{.duration = 0.5f, .delay = 0.5f});
    Run(0.5f);
    EXPECT_EQ(group.Alpha(), 0.0f);  // still waiting
    Run(0.375f);
    EXPECT_TRUE(journal.empty());
    Run(0.125f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late"}));

    // Puts alpha back to 0 so the jump to 1 can be seen. The journal keeps "late", which is why
    // the last check reads only its back.
    panel.Hide();
    sequence.DoShow(panel.MakeParts(), Note("instant"), PanelTiming{.duration = 0.0f});
    EXPECT_EQ(group.Alpha(), 0.0f);
    Run(0.125f);  // a zero-length fade completes at the next tween update
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(journal.back(), "instant");
}

TEST_F(PanelShowHideTest, TheReturnedSequenceTakesMoreSteps) {
    // Show, wait, then hide from inside the same sequence: the pattern of a curtain screen.
    TestPanel& panel = MakePanel();
    engine::tween::SequenceHandle sequence = panel.Sequence().DoShow(panel.MakeParts(), Note("shown"));
    // The fade ends at 0.5 s and the interval at 1.0 s, when the callback starts the hide, which
    // ends at 1.5 s. The first Run therefore stops with the panel still fully visible.
    sequence.AppendInterval(0.5f).AppendCallback([&] { panel.DoHide(Note("hidden")); });
    Run(1.0f);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(group.Alpha(), 1.0f);
    Run(0.5f);
    EXPECT_FALSE(root.ActiveSelf());
    // The hide stops the sequence it was called from before that sequence ends, so the show's own
    // completion never runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden"}));
}

TEST_F(PanelShowHideTest, ScalingVariantGrowsAndShrinksTheElement) {
    TestPanel& panel = MakePanel();
    PanelShowHide& sequence = panel.Sequence();
    engine::Transform& scaled = root.GetTransform();
    PanelParts parts = panel.MakeParts();
    // The scaled transform travels in the parts, so the same parts must go to each call for the
    // scale to follow.
    parts.scaled = &scaled;

    // The instant hide also zeroes the scale, which gives the growth below its starting point.
    sequence.Hide(parts);
    EXPECT_EQ(scaled.LocalScale(), glm::vec3(0.0f));

    sequence.DoScaleShow(parts, Note("grown"));
    EXPECT_EQ(group.Alpha(), 1.0f);  // opacity at once, then the scale
    EXPECT_TRUE(root.ActiveSelf());
    Run(0.25f);
    EXPECT_GT(scaled.LocalScale().x, 0.0f);
    EXPECT_LT(scaled.LocalScale().x, 1.0f);
    Run(0.25f);
    EXPECT_EQ(scaled.LocalScale(), glm::vec3(1.0f));

    sequence.DoScaleHide(parts, Note("shrunk"));
    // After three of four frames only the scale has changed; alpha and the active flag drop
    // together with the last frame.
    Run(0.375f);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(group.Alpha(), 1.0f);
    Run(0.125f);
    EXPECT_EQ(scaled.LocalScale(), glm::vec3(0.0f));
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"grown", "shrunk"}));

    sequence.Show(parts);
    EXPECT_EQ(scaled.LocalScale(), glm::vec3(1.0f));
}

// Showing grants interaction at the end of the fade, while hiding withdraws it within the call
// itself, which is why no Run stands between DoHide and its checks.
TEST_F(PanelShowHideTest, SwitchingInteractableTakesPointersOnlyWhenFullyShown) {
    TestPanel& panel = MakePanel();
    PanelShowHide& sequence = panel.Sequence();
    PanelParts parts = panel.MakeParts();
    parts.switchInteractable = true;

    sequence.Hide(parts);
    EXPECT_FALSE(group.Interactable());
    sequence.DoShow(parts);
    Run(0.25f);
    EXPECT_FALSE(group.Interactable());
    Run(0.25f);
    EXPECT_TRUE(group.Interactable());
    EXPECT_TRUE(group.BlocksRaycasts());
    sequence.DoHide(parts);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
}

TEST_F(PanelShowHideTest, APanelDestroyedMidAnimationNeverCallsBack) {
    TestPanel& panel = MakePanel();
    panel.DoShow(Note("shown"));
    Run(0.125f);
    // Destroys the panel's own object, not the root it animates, one frame into the fade. The 1.0
    // s after it covers the time at which the callback would have come.
    world.Destroy(panel.GetGameObject());
    Run(1.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PanelShowHideTest, WithoutCanvasGroupTheRootStillFollows) {
    TestPanel& panel = MakePanel();
    // Cleared only after creation, so the root starts inactive as usual. With nothing to fade, the
    // callbacks and the root's deactivation are still expected by 0.5 s.
    panel._canvasGroup = nullptr;
    panel.DoShow(Note("shown"));
    Run(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
    panel.DoHide(Note("hidden"));
    Run(0.5f);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(journal.back(), "hidden");
}

}  // namespace
}  // namespace Corvane::UI::test
