// The two-state switch: when SetState acts, the order of the state event and the visuals, the
// animated knob and cross-fade, and the click relay.

#include "ScreenFixture.hpp"
#include "ui/components/UIToggler.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <glm/vec2.hpp>

#include <vector>

namespace Corvane::UI::test {
namespace {

using Components::UIToggler;

// Tests a two-state switch made of a button, a knob and two graphics that the fixture owns and
// each toggler is wired to. SetState takes the target, whether to animate, and whether to force.
// It acts on a change or when forced, and then stores the state, raises onState, and moves the
// knob and fades the graphics, at once or over 0.5 s. The fixture collects reported states in a
// vector and puts the knob at a marker position, so a call that did nothing can be told from one
// that did.
constexpr glm::vec2 kOff{-40.0f, 0.0f};
constexpr glm::vec2 kOn{40.0f, 0.0f};
// Matches neither end position, so a knob found here has not been moved.
constexpr glm::vec2 kUntouched{999.0f, 999.0f};
// The alpha of 0.5 is neither shown nor hidden, so a fade that ran is visible in it, while the
// three different colour channels reveal a change that should touch alpha only.
constexpr engine::Color kTint{0.2f, 0.4f, 0.6f, 0.5f};

class UITogglerTest : public ScreenFixture {
  protected:
    // Comes first because the knob and both graphics below are created as its children.
    engine::GameObject& togglerObject = MakeElement("Toggler");
    engine::ui::Button& button = togglerObject.AddComponent<engine::ui::Button>();
    engine::ui::RectTransform& knob =
        *MakeElement("Knob", &togglerObject.GetTransform()).GetComponent<engine::ui::RectTransform>();
    engine::ui::Image& offGraphic = MakeImage("Off");
    engine::ui::Image& onGraphic = MakeImage("On");
    std::vector<bool> states;

    UIToggler& MakeToggler(bool initial, bool withParts = true) {
        // Delays the creation hook until return, when the button, the initial state and the
        // optional parts are all in place.
        engine::World::ConstructionScope scope(world);
        auto& toggler = MakeElement("TogglerLogic", &togglerObject.GetTransform()).AddComponent<UIToggler>();
        toggler._button = button;
        toggler._state = initial;
        toggler._offPosiiton = kOff;
        toggler._onPosiiton = kOn;
        if (withParts) {
            toggler._pointTransform = knob;
            toggler._offGraphic = offGraphic;
            toggler._onGraphic = onGraphic;
        }
        toggler.onState.Add(this, [this](bool s) { states.push_back(s); });
        // Set before the creation hook runs, so the tests that later expect this position also
        // prove that creation itself does not move the knob.
        knob.SetAnchoredPosition(kUntouched);
        return toggler;
    }

  private:
    engine::ui::Image& MakeImage(const char* name) {
        auto& image = MakeElement(name, &togglerObject.GetTransform()).AddComponent<engine::ui::Image>();
        image.SetColor(kTint);
        return image;
    }
};

TEST_F(UITogglerTest, SetStateActsOnAChangeOrWhenForced) {
    struct Case {
        const char* name;
        bool initial;
        bool target;
        bool force;
        bool acts;
    };
    const Case cases[] = {
        {"same state, unforced", true, true, false, false},
        {"same state, forced", true, true, true, true},
        {"off to on", false, true, false, true},
        {"on to off", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        states.clear();
        UIToggler& toggler = MakeToggler(c.initial);
        // The graphics are shared by all cases and keep the alpha of the previous one, so the tint
        // is restored before each call.
        offGraphic.SetColor(kTint);
        onGraphic.SetColor(kTint);

        toggler.SetState(c.target, false, c.force);
        EXPECT_EQ(toggler.State(), c.target);
        if (!c.acts) {
            EXPECT_TRUE(states.empty());
            EXPECT_EQ(knob.AnchoredPosition(), kUntouched);
            EXPECT_EQ(onGraphic.GetColor(), kTint);
            continue;
        }
        EXPECT_EQ(states, std::vector<bool>{c.target});
        EXPECT_EQ(knob.AnchoredPosition(), c.target ? kOn : kOff);
        const float onAlpha = c.target ? 1.0f : 0.0f;
        // Only alpha is replaced. Switching on gives the on graphic {0.2, 0.4, 0.6, 1} and the off
        // graphic the same colour with alpha 0.
        EXPECT_EQ(onGraphic.GetColor(), (engine::Color{kTint.r, kTint.g, kTint.b, onAlpha}));
        EXPECT_EQ(offGraphic.GetColor(), (engine::Color{kTint.r, kTint.g, kTint.b, 1.0f - onAlpha}));
    }
}

TEST_F(UITogglerTest, TheStateIsReportedBeforeAnythingMoves) {
    UIToggler& toggler = MakeToggler(false);
    glm::vec2 knobSeen{0.0f};
    bool stateSeen = false;
    // Adds a second subscriber beside the fixture's, with a local's address as its key. It samples
    // the knob and the state during the event, which must show the new state but the old position.
    toggler.onState.Add(&knobSeen, [&](bool) {
        knobSeen = knob.AnchoredPosition();
        stateSeen = toggler.State();
    });
    toggler.SetState(true, false, false);
    EXPECT_EQ(knobSeen, kUntouched);
    EXPECT_TRUE(stateSeen);
}

TEST_F(UITogglerTest, AnimatedChangeSlidesAndCrossFadesTogether) {
    UIToggler& toggler = MakeToggler(false);
    // Forced because the state is already off. It brings the knob from the marker to kOff, so the
    // slide starts from a known place.
    toggler.SetState(false, false, true);  // snap to off first
    toggler.SetState(true, true, false);
    EXPECT_EQ(knob.AnchoredPosition(), kOff);  // nothing moves before the first update

    // Halfway through the four frames, so the knob lies between -40 and 40 and both alphas are on
    // their way.
    Run(0.25f);
    EXPECT_GT(knob.AnchoredPosition().x, kOff.x);
    EXPECT_LT(knob.AnchoredPosition().x, kOn.x);
    EXPECT_GT(onGraphic.GetColor().a, 0.0f);
    EXPECT_LT(offGraphic.GetColor().a, 1.0f);

    Run(0.25f);
    EXPECT_EQ(knob.AnchoredPosition(), kOn);
    EXPECT_EQ(onGraphic.GetColor().a, 1.0f);
    EXPECT_EQ(offGraphic.GetColor().a, 0.0f);
    EXPECT_EQ(onGraphic.GetColor().g, kTint.g);
}

TEST_F(UITogglerTest, ANewStateStopsTheRunningAnimation) {
    UIToggler& toggler = MakeToggler(false);
    toggler.SetState(false, false, true);
    toggler.SetState(true, true, false);
    Run(0.25f);
    // Needs no force: the state became true when the animated call was made, not when its slide
    // ends, so this counts as a change.
    toggler.SetState(false, false, false);
    EXPECT_EQ(knob.AnchoredPosition(), kOff);
    // Covers more than the 0.25 s that the stopped slide had left.
    Run(0.5f);
    EXPECT_EQ(knob.AnchoredPosition(), kOff);  // the stopped slide does not come back
    EXPECT_EQ(onGraphic.GetColor().a, 0.0f);
}

TEST_F(UITogglerTest, WithoutKnobOrGraphicsTheStateStillChanges) {
    // The knob exists but is not attached, so it must still be at the marker afterwards.
    UIToggler& toggler = MakeToggler(false, false);
    toggler.SetState(true, true, false);
    Run(0.5f);
    EXPECT_TRUE(toggler.State());
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_EQ(knob.AnchoredPosition(), kUntouched);
}

TEST_F(UITogglerTest, AClickIsRelayedAndLeavesTheStateToTheOwner) {
    UIToggler& toggler = MakeToggler(false);
    int additive = 0;
    toggler.onClick.Add(&additive, [&] { ++additive; });
    // Raising the button's event stands in for a pointer click. The toggler passes it on without
    // switching, so its owner has to call SetState.
    button.onClick.Raise();
    EXPECT_EQ(additive, 1);
    EXPECT_FALSE(toggler.State());

    int assigned = 0;
    toggler.OnClick([&] { ++assigned; });  // replaces every earlier subscriber
    button.onClick.Raise();
    // Still 1 after a second click, because the assigned handler took the place of the additive
    // one.
    EXPECT_EQ(additive, 1);
    EXPECT_EQ(assigned, 1);

    std::vector<bool> only;
    toggler.OnState([&](bool s) { only.push_back(s); });
    toggler.SetState(true, false, false);
    EXPECT_EQ(only, std::vector<bool>{true});
    EXPECT_TRUE(states.empty());  // the fixture's subscriber was replaced
}

}  // namespace
}  // namespace Corvane::UI::test
