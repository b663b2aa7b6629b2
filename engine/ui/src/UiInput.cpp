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

// The nearest active and enabled component implementing `Handler` on the object or an ancestor.
// A handler inside a non-interactable canvas group swallows the event: none is returned.
template <class Handler>
Component* FindHandler(GameObject* start) {
    if (start == nullptr) return nullptr;
    for (Transform* t = &start->GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->GetGameObject().Components()) {
            if (!component->IsActiveAndEnabled() || dynamic_cast<Handler*>(component.get()) == nullptr) continue;
            return IsInteractableInHierarchy(component->GetGameObject()) ? component.get() : nullptr;
        }
    }
    return nullptr;
}

// The handler on the same object as `target` (begin and end of a drag go to the dragged object).
template <class Handler>
Handler* HandlerOn(Component* target) {
    if (target == nullptr) return nullptr;
    for (const auto& component : target->GetGameObject().Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler != nullptr && component->IsActiveAndEnabled())
            return handler;
    return nullptr;
}

template <class Handler>
Handler* Live(const Handle<Component>& target) {
    Component* c = target.Get();
    return (c != nullptr && c->IsActiveAndEnabled()) ? dynamic_cast<Handler*>(c) : nullptr;
}

GameObject* ObjectOf(Graphic* graphic) { return graphic != nullptr ? &graphic->GetGameObject() : nullptr; }

}  // namespace

UiInput::UiInput(UiSystem& system) : system_(system) {
    queue_.reserve(64);
    processing_.reserve(64);
}

void UiInput::PointerDown(int pointerId, glm::vec2 position) { queue_.push_back({Kind::Down, pointerId, position}); }
void UiInput::PointerMove(int pointerId, glm::vec2 position) { queue_.push_back({Kind::Move, pointerId, position}); }
void UiInput::PointerUp(int pointerId, glm::vec2 position) { queue_.push_back({Kind::Up, pointerId, position}); }
void UiInput::PointerCancel(int pointerId) { queue_.push_back({Kind::Cancel, pointerId, {}}); }

void UiInput::SetDragThreshold(float pixels) { dragThreshold_ = std::max(pixels, 0.0f); }
void UiInput::SetDpiScale(float scale) { dpiScale_ = scale > 0.0f ? scale : 1.0f; }

void UiInput::ProcessQueued() {
    // Handlers may feed more input; it waits for the next round.
    processing_.swap(queue_);
    for (const Queued& q : processing_) {
        switch (q.kind) {
            case Kind::Down: HandleDown(q.pointerId, q.position); break;
            case Kind::Move: HandleMove(q.pointerId, q.position); break;
            case Kind::Up: HandleUp(q.pointerId, q.position, false); break;
            case Kind::Cancel:
                if (const Pointer* p = Find(q.pointerId)) HandleUp(q.pointerId, p->position, true);
                break;
        }
    }
    processing_.clear();
}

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

UiInput::Pointer* UiInput::Acquire(int pointerId) {
    if (Pointer* p = Find(pointerId)) return p;
    // A free slot, else one of a released pointer (kept only for its hover state).
    Pointer* slot = nullptr;
    for (Pointer& p : pointers_) {
        if (!p.inUse) {
            slot = &p;
            break;
        }
        if (slot == nullptr && !p.down) slot = &p;
    }
    if (slot != nullptr) {
        *slot = Pointer{};
        slot->inUse = true;
        slot->id = pointerId;
        return slot;
    }
    log::Warning("UiInput", "Acquire", "more than {} pointers at once; pointer {} ignored", kMaxPointers, pointerId);
    return nullptr;
}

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
    if (p->down) HandleUp(pointerId, p->position, true);  // a lost release

    p->down = true;
    p->dragging = false;
    p->position = p->pressPosition = position;
    GameObject* hit = ObjectOf(system_.Raycast(position));
    p->overUi = hit != nullptr;
    p->pressed = Handle<GameObject>(hit);
    p->eligibleForClick = hit != nullptr;
    p->downTarget = Handle<Component>(FindHandler<PointerDownHandler>(hit));
    p->upTarget = Handle<Component>(FindHandler<PointerUpHandler>(hit));
    p->clickTarget = Handle<Component>(FindHandler<PointerClickHandler>(hit));
    p->dragTarget = Handle<Component>(FindHandler<DragHandler>(hit));
    if (auto* handler = Live<PointerDownHandler>(p->downTarget)) handler->OnPointerDown(MakeData(*p, {}, hit));
}

void UiInput::HandleMove(int pointerId, glm::vec2 position) {
    Pointer* p = Acquire(pointerId);
    if (p == nullptr) return;
    const glm::vec2 delta = position - p->position;
    p->position = position;
    GameObject* current = ObjectOf(system_.Raycast(position));
    if (!p->down) {
        p->overUi = current != nullptr;  // hovering
        return;
    }
    Component* drag = p->dragTarget.Get();
    if (drag == nullptr) return;
    if (!p->dragging) {
        const glm::vec2 moved = position - p->pressPosition;
        const float threshold = EffectiveDragThreshold();
        if (glm::dot(moved, moved) < threshold * threshold) return;
        p->eligibleForClick = false;
        if (auto* handler = HandlerOn<BeginDragHandler>(drag)) handler->OnBeginDrag(MakeData(*p, delta, current));
        p->dragging = true;
    }
    if (auto* handler = Live<DragHandler>(p->dragTarget)) handler->OnDrag(MakeData(*p, delta, current));
}

void UiInput::HandleUp(int pointerId, glm::vec2 position, bool cancelled) {
    Pointer* p = Find(pointerId);
    if (p == nullptr || !p->down) return;
    const glm::vec2 delta = position - p->position;
    p->position = position;
    GameObject* current = cancelled ? nullptr : ObjectOf(system_.Raycast(position));

    // Take the pointer's state first; the slot stays for the hover state.
    Pointer released = *p;
    p->down = false;
    p->dragging = false;
    p->overUi = current != nullptr;
    p->pressed.Reset();
    p->downTarget.Reset();
    p->upTarget.Reset();
    p->clickTarget.Reset();
    p->dragTarget.Reset();

    const PointerEventData data = MakeData(released, delta, current);
    if (auto* handler = Live<PointerUpHandler>(released.upTarget)) handler->OnPointerUp(data);
    if (!cancelled && released.eligibleForClick) {
        Component* click = released.clickTarget.Get();
        if (click != nullptr && FindHandler<PointerClickHandler>(current) == click)
            if (auto* handler = Live<PointerClickHandler>(released.clickTarget)) handler->OnPointerClick(data);
    }
    if (released.dragging)
        if (auto* handler = HandlerOn<EndDragHandler>(released.dragTarget.Get())) handler->OnEndDrag(data);
}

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

bool UiInput::IsScreenPointOverUi(glm::vec2 position) const { return system_.Raycast(position) != nullptr; }

}  // namespace engine::ui
