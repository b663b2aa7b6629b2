/*
 * Turns raw pointer input into press, move, drag and click calls on UI components. The Pointer
 * functions only queue; ProcessQueued later replays the queue in order, raycasts through the
 * UiSystem and delivers to handlers. Each pointer id has a slot that remembers the targets found
 * at the press, so later moves and the release go to the same objects. Targets are held as handles
 * because a handler may destroy them at any moment.
 */
#include "engine/ui/UiInput.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UiSystem.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine::ui {

namespace {

// The nearest object (the start or an ancestor) with an active and enabled `Handler`. An object
// inside a non-interactable canvas group swallows the event: nullptr is returned.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    if (start == nullptr) return nullptr;
    for (Transform* t = &start->GetTransform(); t != nullptr; t = t->Parent()) {
        GameObject& object = t->GetGameObject();
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled() || dynamic_cast<Handler*>(component.get()) == nullptr)
                continue;
            return IsInteractableInHierarchy(object) ? &object : nullptr;
        }
    }
    return nullptr;
}

// Calls `deliver` on every active and enabled `Handler` of the object (handlers may add components).
template <class Handler, class Deliver>
void DeliverTo(const Handle<GameObject>& target, Deliver&& deliver) {
    GameObject* object = target.Get();
    if (object == nullptr) return;
    // An index and a freshly read size stay usable when a handler adds components and the list
    // reallocates; an iterator might not.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component);
            handler != nullptr && component->IsActiveAndEnabled())
            deliver(*handler);
        if (target.Get() == nullptr) return;  // destroyed by a handler
    }
}

GameObject* ObjectOf(Graphic* graphic) {
    return graphic != nullptr ? &graphic->GetGameObject() : nullptr;
}

}  // namespace

UiInput::UiInput(UiSystem& system) : system_(system) {
    queue_.reserve(64);
    processing_.reserve(64);
}

void UiInput::PointerDown(int pointerId, glm::vec2 position) {
    queue_.push_back({Kind::Down, pointerId, position});
}
void UiInput::PointerMove(int pointerId, glm::vec2 position) {
    queue_.push_back({Kind::Move, pointerId, position});
}
void UiInput::PointerUp(int pointerId, glm::vec2 position) {
    queue_.push_back({Kind::Up, pointerId, position});
}
void UiInput::PointerCancel(int pointerId) {
    queue_.push_back({Kind::Cancel, pointerId, {}});
}

// Negative thresholds count as zero, because the comparison in HandleMove squares the value and
// would lose the sign.
void UiInput::SetDragThreshold(float pixels) {
    dragThreshold_ = std::max(pixels, 0.0f);
}
// Zero, negative and NaN scales fall back to 1.
void UiInput::SetDpiScale(float scale) {
    dpiScale_ = scale > 0.0f ? scale : 1.0f;
}

void UiInput::ProcessQueued() {
    // Handlers may feed more input; it waits for the next round.
    processing_.swap(queue_);
    for (const Queued& q : processing_) {
        switch (q.kind) {
            case Kind::Down:
                HandleDown(q.pointerId, q.position);
                break;
            case Kind::Move:
                HandleMove(q.pointerId, q.position);
                break;
            case Kind::Up:
                HandleUp(q.pointerId, q.position, false);
                break;
            case Kind::Cancel:
                // A cancel carries no position, so the last known one is used. An id without a
                // slot has nothing to cancel.
                if (const Pointer* p = Find(q.pointerId)) HandleUp(q.pointerId, p->position, true);
                break;
        }
    }
    // Emptied for the next swap, which hands this storage back to the queue. The two vectors trade
    // buffers and so keep their capacity.
    processing_.clear();
}

// Checks inUse as well as the id, since a free slot's id means nothing.
UiInput::Pointer* UiInput::Find(int pointerId) {
    for (Pointer& p : pointers_)
        if (p.inUse && p.id == pointerId) return &p;
    return nullptr;
}

const UiInput::Pointer* UiInput::Find(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.inUse && p.id == pointerId) return &p;
    return nullptr;
}

// Returns the pointer's slot, claiming one if needed, or nullptr when all are held by pressed
// pointers.
UiInput::Pointer* UiInput::Acquire(int pointerId) {
    if (Pointer* p = Find(pointerId)) return p;
    // A free slot, else one of a released pointer (kept only for its hover state).
    Pointer* slot = nullptr;
    for (Pointer& p : pointers_) {
        if (!p.inUse) {
            slot = &p;
            break;
        }
        // Only remembered here, since a free slot may still follow. Pressed pointers are never
        // displaced.
        if (slot == nullptr && !p.down) slot = &p;
    }
    if (slot != nullptr) {
        *slot = Pointer{};
        slot->inUse = true;
        slot->id = pointerId;
        return slot;
    }
    log::Warning("UiInput", "Acquire", "more than {} pointers at once; pointer {} ignored", kMaxPointers,
                 pointerId);
    return nullptr;
}

// Resolves the pressed object at the time of the call, so the raw pointers in the result are meant
// for immediate delivery, not for keeping.
PointerEventData UiInput::MakeData(const Pointer& p, glm::vec2 delta, GameObject* current) const {
    PointerEventData data;
    data.pointerId = p.id;
    data.position = p.position;
    data.delta = delta;
    data.pressPosition = p.pressPosition;
    data.screenSize = glm::vec2(system_.ScreenSize());
    data.dragging = p.dragging;
    data.pressedObject = p.pressed.Get();
    data.currentObject = current;
    return data;
}

void UiInput::HandleDown(int pointerId, glm::vec2 position) {
    Pointer* p = Acquire(pointerId);
    if (p == nullptr) return;
    // The old press ends as a cancel at its last position: up and end-drag handlers run, but no
    // click. The slot itself stays claimed, so p is still good below.
    if (p->down) HandleUp(pointerId, p->position, true);  // a lost release

    p->down = true;
    p->dragging = false;
    p->position = p->pressPosition = position;
    GameObject* hit = ObjectOf(system_.Raycast(position));
    p->overUi = hit != nullptr;
    p->pressed = Handle<GameObject>(hit);
    p->eligibleForClick = hit != nullptr;
    // Each kind of handler is searched for separately, so one press can have several targets. A
    // label inside a button inside a draggable list gives the click to the button and the drag to
    // the list.
    p->downTarget = Handle<GameObject>(FindHandlerObject<PointerDownHandler>(hit));
    p->upTarget = Handle<GameObject>(FindHandlerObject<PointerUpHandler>(hit));
    p->clickTarget = Handle<GameObject>(FindHandlerObject<PointerClickHandler>(hit));
    p->dragTarget = Handle<GameObject>(FindHandlerObject<DragHandler>(hit));
    const PointerEventData data = MakeData(*p, {}, hit);
    DeliverTo<PointerDownHandler>(p->downTarget, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

// Also claims a slot for a pointer that was never pressed, so that hovering is tracked.
void UiInput::HandleMove(int pointerId, glm::vec2 position) {
    Pointer* p = Acquire(pointerId);
    if (p == nullptr) return;
    // Taken before the stored position is overwritten on the next line.
    const glm::vec2 delta = position - p->position;
    p->position = position;
    GameObject* current = ObjectOf(system_.Raycast(position));
    if (!p->down) {
        p->overUi = current != nullptr;  // hovering
        return;
    }
    if (p->dragTarget.Get() == nullptr) return;
    if (!p->dragging) {
        const glm::vec2 moved = position - p->pressPosition;
        const float threshold = EffectiveDragThreshold();
        // Compares squared lengths to save a root. With a threshold of 10, a move of (6, 8) gives
        // 100, which is not below 100, so the drag begins. The distance is counted from the press
        // point, so slow movement adds up.
        if (glm::dot(moved, moved) < threshold * threshold) return;
        // Once a drag has begun, the release is no click, even back at the press point.
        p->eligibleForClick = false;
        const PointerEventData begin = MakeData(*p, delta, current);
        DeliverTo<BeginDragHandler>(p->dragTarget, [&](BeginDragHandler& h) { h.OnBeginDrag(begin); });
        // Set after the begin event, whose data therefore still says dragging is false. The same
        // move then goes on to a first OnDrag with it true.
        p->dragging = true;
    }
    const PointerEventData data = MakeData(*p, delta, current);
    DeliverTo<DragHandler>(p->dragTarget, [&](DragHandler& h) { h.OnDrag(data); });
}

void UiInput::HandleUp(int pointerId, glm::vec2 position, bool cancelled) {
    Pointer* p = Find(pointerId);
    if (p == nullptr || !p->down) return;
    const glm::vec2 delta = position - p->position;
    p->position = position;
    // A cancelled pointer is over nothing, which also clears its hover state.
    GameObject* current = cancelled ? nullptr : ObjectOf(system_.Raycast(position));

    // Take the pointer's state first; the slot stays for the hover state.
    Pointer released = *p;
    // Cleared before the handlers run, so a handler that asks IsPointerDown or IsDragging already
    // gets false, while the event data comes from the copy.
    p->down = false;
    p->dragging = false;
    p->overUi = current != nullptr;
    p->pressed.Reset();
    p->downTarget.Reset();
    p->upTarget.Reset();
    p->clickTarget.Reset();
    p->dragTarget.Reset();

    const PointerEventData data = MakeData(released, delta, current);
    DeliverTo<PointerUpHandler>(released.upTarget, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to lead to the same click target as the press. Pressing a button's
    // label and releasing on its icon counts; releasing on another button does not.
    if (!cancelled && released.eligibleForClick && released.clickTarget.Get() != nullptr &&
        FindHandlerObject<PointerClickHandler>(current) == released.clickTarget.Get())
        DeliverTo<PointerClickHandler>(released.clickTarget,
                                       [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    // Runs for cancelled pointers too, so a drag that began gets its end as long as the target
    // still exists.
    if (released.dragging)
        DeliverTo<EndDragHandler>(released.dragTarget, [&](EndDragHandler& h) { h.OnEndDrag(data); });
}

// Answers from the last processed event; input still in the queue is not seen. Unknown pointers
// give false.
bool UiInput::IsPointerOverUi(int pointerId) const {
    const Pointer* p = Find(pointerId);
    return p != nullptr && p->overUi;
}

bool UiInput::IsPointerDown(int pointerId) const {
    const Pointer* p = Find(pointerId);
    return p != nullptr && p->down;
}

bool UiInput::IsDragging(int pointerId) const {
    const Pointer* p = Find(pointerId);
    return p != nullptr && p->dragging;
}

// Needs no pointer slot: it raycasts at once against the hits of the latest rebuild.
bool UiInput::IsScreenPointOverUi(glm::vec2 position) const {
    return system_.Raycast(position) != nullptr;
}

}  // namespace engine::ui
