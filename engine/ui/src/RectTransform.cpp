/*
 * Places a rectangle inside its parent from anchors, pivot, size delta and anchored position, and
 * writes the result to the object's Transform. The Transform can also be moved by other code, so
 * the last position written is kept in writtenLocal_ and a difference from it is read as an
 * outside move. LayoutIn or LayoutAsCanvasRoot sets the local rectangle; SetPlacement then stores
 * the screen and canvas mappings and sets laidOut_, which the screen conversions require. Link and
 * Unlink keep quick pointers to the UI parts that belong to the rectangle.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/MeshEffect.hpp"
#include "engine/ui/RectMask.hpp"

#include <algorithm>

namespace engine::ui {

namespace {

glm::vec2 Xy(const glm::vec3& v) {
    return {v.x, v.y};
}

template <class T>
void EraseValue(std::vector<T*>& list, const void* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

void RectTransform::OnCreate() {
    // Only the object's first rectangle is looked for (it is near the front of its components), and
    // the object is reported once, so an object with very many components costs no more than that.
    RectTransform* first = nullptr;
    for (const auto& component : GetGameObject().Components())
        if ((first = dynamic_cast<RectTransform*>(component.get())) != nullptr) break;
    if (first != nullptr && first != this && !first->reportedSecond_) {
        first->reportedSecond_ = true;
        log::Error("RectTransform", "OnCreate",
                   "{}: the object has more than one rectangle; only the first is laid out",
                   GetGameObject().Name());
    }
    // Until the first pass the anchor reference is the parent's origin.
    writtenLocal_ = Xy(GetTransform().LocalPosition());
    wrote_ = true;
}

// The parts hold a plain pointer back to this rectangle, so it is cleared in each of them before
// the lists are dropped.
void RectTransform::OnDestroy() {
    for (UiBehaviour* part : behaviours_) part->rect_ = nullptr;
    behaviours_.clear();
    effects_.clear();
    graphic_ = nullptr;
    group_ = nullptr;
    mask_ = nullptr;
    canvasPart_ = nullptr;
}

// Gives the stored value unless the Transform was moved since the last write. With a reference of
// (100, 50) and an anchored position of (10, 0) the written place is (110, 50); if the Transform
// now stands at (130, 50), the answer is (30, 0).
glm::vec2 RectTransform::AnchoredPosition() const {
    if (!wrote_) return anchoredPosition_;
    const glm::vec2 local = Xy(GetTransform().LocalPosition());
    if (local == writtenLocal_) return anchoredPosition_;
    return local - anchorReference_;  // the Transform was moved since the last pass
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    if (!wrote_) return;
    Transform& t = GetTransform();
    const glm::vec2 target = anchorReference_ + v;
    // Layout code sets the same place frame after frame (a safe area that did not change): the
    // subtree is not told of a move that did not happen.
    if (Xy(t.LocalPosition()) != target) t.SetLocalPosition({target.x, target.y, t.LocalPosition().z});
    // Recorded even when the Transform already stood there, otherwise the next layout would take
    // the place for an outside move.
    writtenLocal_ = target;
}

// For offsets (10, 20) and (110, 60) with the pivot at 0.5 the size delta is (100, 40) and the
// anchored position (60, 40). The size delta is set first because the position is computed from
// it.
void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    sizeDelta_ = offsetMax - offsetMin;
    SetAnchoredPosition(offsetMin + sizeDelta_ * pivot_);
}

glm::vec3 RectTransform::LocalScale() const {
    return GetTransform().LocalScale();
}
void RectTransform::SetLocalScale(glm::vec3 scale) {
    GetTransform().SetLocalScale(scale);
}

// Works from the mappings of the last pass, so both this rectangle and its parent must have been
// laid out. False means nothing was moved.
bool RectTransform::SetScreenPosition(glm::vec2 screenPoint) {
    const Transform* parent = GetTransform().Parent();
    const RectTransform* parentRect =
        parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (!laidOut_ || parentRect == nullptr || !parentRect->laidOut_) return false;
    glm::vec2 local;
    if (!parentRect->ScreenToLocalPoint(screenPoint, local)) return false;
    SetAnchoredPosition(local - anchorReference_);
    return true;
}

Rect RectTransform::CanvasRect() const {
    return canvasFromLocal_.Bounds(localRect_);
}
Rect RectTransform::ScreenRect() const {
    return screenFromLocal_.Bounds(localRect_);
}

// On false, `local` is left as the caller had it: there was no pass yet, or the mapping has no
// inverse, as with a scale of zero.
bool RectTransform::ScreenToLocalPoint(glm::vec2 screenPoint, glm::vec2& local) const {
    if (!laidOut_) return false;
    Affine2 inverse;
    if (!screenFromLocal_.Inverse(inverse)) return false;
    local = inverse.Apply(screenPoint);
    return true;
}

// The first graphic, group, mask and canvas keep their slots and later ones do not replace them,
// while effects are all kept in the order they were linked.
void RectTransform::Link(UiBehaviour& part) {
    part.rect_ = this;
    behaviours_.push_back(&part);
    if (auto* graphic = dynamic_cast<Graphic*>(&part)) {
        if (graphic_ == nullptr)
            graphic_ = graphic;
        else
            log::Warning("RectTransform", "Link", "{}: a second graphic is not drawn",
                         GetGameObject().Name());
    }
    if (auto* group = dynamic_cast<CanvasGroup*>(&part); group != nullptr && group_ == nullptr)
        group_ = group;
    if (auto* mask = dynamic_cast<RectMask*>(&part); mask != nullptr && mask_ == nullptr) mask_ = mask;
    if (auto* canvas = dynamic_cast<Canvas*>(&part); canvas != nullptr && canvasPart_ == nullptr)
        canvasPart_ = canvas;
    if (auto* effect = dynamic_cast<MeshEffect*>(&part)) effects_.push_back(effect);
}

void RectTransform::Unlink(UiBehaviour& part) {
    part.rect_ = nullptr;
    EraseValue(behaviours_, &part);
    EraseValue(effects_, &part);
    // A part of another kind casts to null, which equals only a slot that is already empty, so the
    // assignment then changes nothing.
    if (graphic_ == static_cast<const void*>(dynamic_cast<Graphic*>(&part))) graphic_ = nullptr;
    if (group_ == static_cast<const void*>(dynamic_cast<CanvasGroup*>(&part))) group_ = nullptr;
    if (mask_ == static_cast<const void*>(dynamic_cast<RectMask*>(&part))) mask_ = nullptr;
    if (canvasPart_ == static_cast<const void*>(dynamic_cast<Canvas*>(&part))) canvasPart_ = nullptr;
}

// In a parent from (0, 0) with size (200, 100), anchors (0, 0) to (1, 1), pivot 0.5 and size delta
// (-20, -20) give the reference (100, 50), the size (180, 80) and a local rectangle that starts at
// (-90, -40).
void RectTransform::LayoutIn(const Rect& parentRect) {
    Transform& t = GetTransform();
    const Transform* parent = t.Parent();

    const glm::vec2 anchorLow = parentRect.min + anchorMin_ * parentRect.size;
    const glm::vec2 anchorHigh = parentRect.min + anchorMax_ * parentRect.size;
    const glm::vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot_;

    const glm::vec3 current = t.LocalPosition();
    if (wrote_ && Xy(current) != writtenLocal_) {
        // Moved from outside: after a re-parent the move was made against the new parent.
        anchoredPosition_ = Xy(current) - (parent != layoutParent_ ? reference : anchorReference_);
    }

    // Replaced only after the check above, which still needs the reference of the previous pass.
    anchorReference_ = reference;
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta_;
    // The local origin is the pivot, so the rectangle's lower corner lies at minus pivot times
    // size.
    localRect_ = {-pivot_ * size, size};

    const glm::vec2 target = reference + anchoredPosition_;
    if (Xy(current) != target) t.SetLocalPosition({target.x, target.y, current.z});
    writtenLocal_ = target;
    wrote_ = true;
    layoutParent_ = parent;
}

void RectTransform::LayoutAsCanvasRoot(glm::vec2 canvasSize) {
    sizeDelta_ = canvasSize;
    localRect_ = {-pivot_ * canvasSize, canvasSize};
    anchorReference_ = glm::vec2(0.0f);
}

void RectTransform::SetPlacement(const Affine2& screenFromLocal, const Affine2& canvasFromLocal,
                                 Canvas& canvas) {
    screenFromLocal_ = screenFromLocal;
    canvasFromLocal_ = canvasFromLocal;
    laidOut_ = true;
    if (canvas_.Get() != &canvas) canvas_ = Handle<Canvas>(&canvas);
}

}  // namespace engine::ui
