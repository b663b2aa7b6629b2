/*
 * Lines up the active child rectangles along one axis and aligns them on the other. A first pass
 * over the children sums their extents, and a second walks a cursor through them and writes
 * anchors and positions. Both passes must choose the same children, or the alignment would be off.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cstddef>

namespace engine::ui {

namespace {

// Null for an inactive child or one without a rectangle, so it takes neither room nor spacing.
RectTransform* ArrangedChild(const Transform& child) {
    const GameObject& object = child.GetGameObject();
    return object.ActiveSelf() ? object.GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void LayoutGroup::OnCanvasLayout(RectTransform& rect) {
    const std::vector<Transform*>& children = rect.GetTransform().Children();
    const bool horizontal = axis_ == LayoutAxis::Horizontal;
    const int main = horizontal ? 0 : 1;
    const int cross = 1 - main;

    // Content box in the element's rectangle: x from the left edge, y from the top edge (downwards).
    const Rect& r = rect.LocalRect();
    // Padding is left, right, top, bottom in x, y, z, w.
    const glm::vec2 available(r.size.x - padding_.x - padding_.y, r.size.y - padding_.z - padding_.w);
    const glm::vec2 align(AlignmentX(childAlignment_), 1.0f - AlignmentY(childAlignment_));  // 0 = left / top

    float total = 0.0f;
    int count = 0;
    for (const Transform* child : children) {
        if (const RectTransform* c = ArrangedChild(*child)) {
            // SizeDelta is the full size here because the anchors set below coincide.
            total += c->SizeDelta()[main];
            ++count;
        }
    }
    if (count == 0) return;
    total += spacing_ * static_cast<float>(count - 1);

    // Centred, 100 units with two children of 20 and spacing 10: total 50, so they start at 25 and
    // 55.
    float cursor = (available[main] - total) * align[main];
    for (std::size_t k = 0; k < children.size(); ++k) {
        const Transform* child = children[reverse_ ? children.size() - 1 - k : k];
        RectTransform* c = ArrangedChild(*child);
        if (c == nullptr) continue;
        const glm::vec2 size = c->SizeDelta();
        glm::vec2 offset;  // the child's top-left corner in the content box (y down)
        offset[main] = cursor;
        offset[cross] = (available[cross] - size[cross]) * align[cross];
        cursor += size[main] + spacing_;

        const glm::vec2 pivot = c->Pivot();
        const glm::vec2 topLeft(padding_.x + offset.x, -(padding_.z + offset.y));
        const glm::vec2 position(topLeft.x + size.x * pivot.x, topLeft.y - size.y * (1.0f - pivot.y));
        // Both anchors sit at the parent's top-left corner, which the position is relative to.
        c->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        if (c->AnchoredPosition() != position) c->SetAnchoredPosition(position);
    }
}

}  // namespace engine::ui
