/*
 * Feeds pointer events to the UI and checks which object receives them and in what order. Calls on
 * Input() queue the events, Frame hands them to the handlers, and Recorder components write what
 * arrives into one shared list as "name:event". Raycasts answer at once, but new objects get a
 * Frame first so that they are laid out. The main scene is a small image, front, above a
 * full-screen one, back, which has no recorder and so leaves no trace in the list.
 */
#include "UiFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/RaycastFilter.hpp"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace engine::ui::test {
namespace {

// Set events before the first pointer event arrives, as the fixture's Record does: Add writes
// through the pointer without checking it.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
  public:
    std::vector<std::string>* events = nullptr;
    // One entry per "drag" event, in the same order.
    std::vector<glm::vec2> deltas;

    void OnPointerDown(const PointerEventData&) override { Add("down"); }
    void OnPointerUp(const PointerEventData&) override { Add("up"); }
    void OnPointerClick(const PointerEventData&) override { Add("click"); }
    void OnBeginDrag(const PointerEventData&) override { Add("begin"); }
    void OnDrag(const PointerEventData& data) override {
        Add("drag");
        deltas.push_back(data.delta);
    }
    void OnEndDrag(const PointerEventData&) override { Add("end"); }

  private:
    // The object's name is the only mark of origin, so recorders that share a list need different
    // names.
    void Add(const char* what) { events->push_back(GetGameObject().Name() + ":" + what); }
};

// Hits only inside a circle around the rectangle's centre, whatever the pivot.
class CircleFilter : public Component, public RaycastFilter {
  public:
    float radius = 50.0f;
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const RectTransform& rect) const override {
        glm::vec2 local;
        // A point that cannot be mapped onto the rectangle counts as a miss.
        if (!rect.ScreenToLocalPoint(screenPoint, local)) return false;
        // The mapped point is relative to the pivot, and this makes it relative to the centre.
        // With pivot (0, 0) and size 100 x 100 the centre is at (50, 50); adding -0.5 * 100 on
        // each axis gives (0, 0).
        local += (rect.Pivot() - glm::vec2(0.5f)) * rect.LocalRect().size;
        return glm::length(local) < radius;
    }
};

using Events = std::vector<std::string>;

// canvas > back (full screen) ; canvas > front (200 x 200 at the centre: x 440..640, y 860..1060)
class InputTest : public UiFixture {
  protected:
    // front is made after back and therefore lies above it. The closing Frame lays both out, so a
    // test can raycast or press straight away.
    void SetUp() override {
        canvas = &MakeCanvas();
        back = &MakeImage("back", canvas->GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        front = &MakeImage("front", canvas->GetTransform(),
                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        recorder = &Record(front->GetGameObject());
        Frame();
    }

    // Further objects can be recorded too; all write to the same list, which keeps the order of
    // events across objects.
    Recorder& Record(GameObject& go) {
        Recorder& r = go.AddComponent<Recorder>();
        r.events = &events;
        return r;
    }

    UiInput& Input() { return ui.Input(); }

    Canvas* canvas = nullptr;
    Image* back = nullptr;
    Image* front = nullptr;
    Recorder* recorder = nullptr;
    Events events;
};

TEST_F(InputTest, RaycastFindsTheTopmostTargetAndRespectsBlocking) {
    EXPECT_EQ(ui.Raycast({540, 960}), front);
    EXPECT_EQ(ui.Raycast({100, 100}), back);
    std::vector<Graphic*> all;
    ui.RaycastAll({540, 960}, all);
    // The list runs from the topmost graphic down.
    EXPECT_EQ(all, (std::vector<Graphic*>{front, back}));

    // No frame runs between this call and the raycast, so the flag has to work at once.
    front->SetRaycastTarget(false);
    EXPECT_EQ(ui.Raycast({540, 960}), back);
    front->SetRaycastTarget(true);

    CanvasGroup& group = front->GetGameObject().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Frame();
    EXPECT_EQ(ui.Raycast({540, 960}), back);
    group.SetBlocksRaycasts(true);

    // A canvas with a higher sort order is drawn and hit above, whenever it was made.
    Canvas& overlay = MakeCanvas(-1, "Overlay");
    Image& popup = MakeImage("popup", overlay.GetTransform());
    Frame();
    // Sort order -1 keeps the popup below front although its canvas is newer; raising the order to
    // 5 turns that round.
    EXPECT_EQ(ui.Raycast({540, 960}), front);
    overlay.SetSortOrder(5);
    Frame();
    EXPECT_EQ(ui.Raycast({540, 960}), &popup);
    EXPECT_EQ(ui.Raycast({700, 960}), back);
}

TEST_F(InputTest, DragBeginsOnlyPastTheThresholdAndCancelsTheClick) {
    Input().PointerDown(0, {540, 960});
    // Five pixels stay within the threshold, so no drag begins yet.
    Input().PointerMove(0, {545, 960});
    Frame();
    EXPECT_EQ(events, (Events{"front:down"}));
    EXPECT_FALSE(Input().IsDragging(0));

    // Now 12 pixels from the press, which is enough to begin the drag; begin and the first drag
    // event come from this one move.
    Input().PointerMove(0, {552, 960});
    Input().PointerMove(0, {560, 970});
    Frame();
    EXPECT_TRUE(Input().IsDragging(0));
    Input().PointerUp(0, {700, 970});  // released over another graphic
    Frame();
    // The release at x = 700 is past front's right edge at 640, yet front gets it because it took
    // the press. Up comes before end.
    EXPECT_EQ(events,
              (Events{"front:down", "front:begin", "front:drag", "front:drag", "front:up", "front:end"}));
    // Deltas count from the previous pointer position, including the small move that started
    // nothing: 552 - 545 = 7, not 12 from the press.
    EXPECT_EQ(recorder->deltas, (std::vector<glm::vec2>{{7, 0}, {8, 10}}));
    EXPECT_FALSE(Input().IsDragging(0));
}

TEST_F(InputTest, ThresholdScalesWithTheDpiFactor) {
    Input().SetDpiScale(2.0f);
    Input().PointerDown(0, {540, 960});
    // Twelve pixels began a drag at scale 1; at scale 2 even 15 still count as a click.
    Input().PointerMove(0, {555, 960});
    Input().PointerUp(0, {555, 960});
    Frame();
    EXPECT_EQ(events, (Events{"front:down", "front:up", "front:click"}));
}

TEST_F(InputTest, ClickNeedsTheReleaseOverTheSameHandler) {
    Input().PointerDown(3, {540, 960});
    Input().PointerUp(3, {545, 965});
    Input().PointerDown(3, {540, 960});
    // Released over back: front still gets its up, but no click.
    Input().PointerUp(3, {100, 100});
    EXPECT_EQ(Input().QueuedCount(), 4u);
    EXPECT_TRUE(events.empty());  // delivered with the next frame
    Frame();
    EXPECT_EQ(events, (Events{"front:down", "front:up", "front:click", "front:down", "front:up"}));
}

TEST_F(InputTest, CancelEndsTheDragWithoutAClick) {
    Input().PointerDown(0, {540, 960});
    Input().PointerMove(0, {580, 960});
    // The handler gets up and end just as after a release, so a cancelled drag does not leave it
    // in a pressed state.
    Input().PointerCancel(0);
    Frame();
    EXPECT_EQ(events, (Events{"front:down", "front:begin", "front:drag", "front:up", "front:end"}));
}

TEST_F(InputTest, EventsBubbleToTheNearestHandlerAndStopAtNonInteractableGroups) {
    RectTransform& panel =
        MakeRect("panel", canvas->GetTransform(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300}});
    // The panel has the handler and the icon has none: the pointer hits the icon, and the events
    // climb to its parent.
    Record(panel.GetGameObject());
    MakeImage("icon", panel.GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    Frame();
    Input().PointerDown(0, {150, 1770});
    Input().PointerUp(0, {150, 1770});
    Frame();
    EXPECT_EQ(events, (Events{"panel:down", "panel:up", "panel:click"}));

    events.clear();
    // The group sits on the panel, yet it also governs the icon, which is the graphic being hit.
    panel.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    Input().PointerDown(0, {150, 1770});
    Frame();
    EXPECT_TRUE(Input().IsPointerOverUi(0));  // the UI still takes the pointer
    Input().PointerUp(0, {150, 1770});
    Frame();
    EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, CircleFilterNarrowsTheHitArea) {
    // 100 x 100 with its pivot at the lower-left corner: x 540..640, y 860..960, centre (590, 910).
    Image& round =
        MakeImage("round", canvas->GetTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}});
    // The default radius of 50 is half the side, so the circle just touches the edges. The corner
    // point tested below is 45 off on both axes, about 63.6 from the centre.
    round.GetGameObject().AddComponent<CircleFilter>();
    Frame();
    EXPECT_EQ(ui.Raycast({590, 959.9f}), &round);  // 49.9 from the centre
    EXPECT_EQ(ui.Raycast({590, 960.0f}), front);   // 50: outside the circle, down to what lies below
    EXPECT_EQ(ui.Raycast({545, 865}), front);      // a corner of the rectangle
    EXPECT_EQ(ui.Raycast({590, 910}), &round);
}

TEST_F(InputTest, ButtonClicksOnlyWhileInteractable) {
    Button& button = front->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add(this, [&clicks] { ++clicks; });
    Input().PointerDown(0, {540, 960});
    Input().PointerUp(0, {540, 960});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events, (Events{"front:down", "front:up", "front:click"}));  // every handler on the object

    // This turns off the button alone; front remains a raycast target and the press still lands on
    // it.
    button.SetInteractable(false);
    Input().PointerDown(0, {540, 960});
    Input().PointerUp(0, {540, 960});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, PointerOverUiAndTargetsDestroyedMidPress) {
    // With back no longer a target, nothing lies under (100, 100), so pointer 1 presses on empty
    // screen.
    back->SetRaycastTarget(false);
    Frame();
    Input().PointerMove(0, {540, 960});  // hovering
    Input().PointerDown(1, {100, 100});
    Frame();
    EXPECT_TRUE(Input().IsPointerOverUi(0));
    EXPECT_FALSE(Input().IsPointerOverUi(1));
    EXPECT_TRUE(Input().IsScreenPointOverUi({540, 960}));

    Input().PointerDown(2, {540, 960});
    Frame();
    EXPECT_TRUE(Input().IsPointerOverUi(2));
    // front and recorder dangle from here on, while the list survives because the fixture owns it.
    // The queued move and release find no target and record nothing, but the pointer's pressed
    // state must still be cleared.
    world.DestroyImmediate(front->GetGameObject());
    Input().PointerMove(2, {600, 960});
    Input().PointerUp(2, {600, 960});
    Frame();
    EXPECT_FALSE(Input().IsPointerDown(2));
    EXPECT_EQ(events, (Events{"front:down"}));
}

}  // namespace
}  // namespace engine::ui::test
