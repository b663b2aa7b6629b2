/*
 * Lets a test build a small UI scene in code, step it and look at what would be drawn. Tests start
 * from a canvas, hang rects or graphics under it, advance the world with Frame and read the draw
 * list. Every element passes through MakeRect, so its RectTransform is placed before a graphic is
 * added to the same object.
 */
#pragma once
// A headless world with a UI system and one helper per kind of element.

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <string>

namespace engine::ui::test {

// Passing {} puts both anchors and the pivot at 0.5, with no offset and a size of 100 x 100.
struct Layout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

class UiFixture : public ::testing::Test {
  protected:
    World world;
    // Bound to a system inside world, so world has to stay declared above it.
    UiSystem& ui = world.AddSystem<UiSystem>(world);

    /// A canvas that scales from a 1080 x 1920 reference with "expand".
    Canvas& MakeCanvas(int sortOrder = 0, const std::string& name = "Canvas") {
        GameObject& go = world.CreateGameObject(name);
        Canvas& canvas = go.AddComponent<Canvas>();
        canvas.SetSortOrder(sortOrder);
        go.AddComponent<CanvasScaler>();
        return canvas;
    }

    static void Apply(RectTransform& rect, const Layout& layout) {
        rect.SetAnchors(layout.anchorMin, layout.anchorMax);
        rect.SetPivot(layout.pivot);
        rect.SetSizeDelta(layout.size);
        rect.SetAnchoredPosition(layout.position);
    }

    RectTransform& MakeRect(const std::string& name, Transform& parent, const Layout& layout = {}) {
        GameObject& go = world.CreateGameObject(name, &parent);
        RectTransform& rect = go.AddComponent<RectTransform>();
        Apply(rect, layout);
        return rect;
    }

    template <class T>
    T& Make(const std::string& name, Transform& parent, const Layout& layout = {}) {
        RectTransform& rect = MakeRect(name, parent, layout);
        return rect.GetGameObject().AddComponent<T>();
    }

    Image& MakeImage(const std::string& name, Transform& parent, const Layout& layout = {}) {
        return Make<Image>(name, parent, layout);
    }

    void Frame() { world.Step(1.0f / 60.0f); }

    const DrawList& List() const { return ui.GetDrawList(); }

    /// Screen bounds of `count` vertices from `first`.
    Rect VertexBounds(std::size_t first, std::size_t count = 4) const {
        const DrawList& list = List();
        // The box starts inside out, so the first vertex replaces both corners. Vertices (10, 20),
        // (30, 20), (30, 50) and (10, 50) give min (10, 20) and size (20, 30). A count of zero
        // returns the inverted box, with a negative size.
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (std::size_t i = first; i < first + count; ++i) {
            lo = glm::min(lo, list.vertices.at(i).position);
            hi = glm::max(hi, list.vertices.at(i).position);
        }
        return {lo, hi - lo};
    }
};

// Compares the min corner and the size, not the max corner, so the far edge may be off by up to
// twice the tolerance. All four checks run even after one fails.
inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
    EXPECT_NEAR(actual.size.x, expected.size.x, tolerance);
    EXPECT_NEAR(actual.size.y, expected.size.y, tolerance);
}

}  // namespace engine::ui::test
