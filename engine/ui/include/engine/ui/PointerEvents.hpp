#pragma once
/// Pointer events the UI input delivers to components. A component takes an event by deriving from
/// its handler interface; an event goes to the nearest object, the hit graphic's own or an
/// ancestor, with an active and enabled handler for it, and to every such handler on that object.
/// Screen positions are pixels, origin top-left, y down.

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       ///< [pixels] now
    glm::vec2 delta{0.0f};          ///< [pixels] since this pointer's previous event
    glm::vec2 pressPosition{0.0f};  ///< [pixels] where it went down
    glm::vec2 screenSize{1.0f};     ///< [pixels]
    bool dragging = false;
    GameObject* pressedObject = nullptr;  ///< the graphic's object hit when the pointer went down
    GameObject* currentObject = nullptr;  ///< the graphic's object under the pointer now (may be nullptr)

    /// Position as fractions of the screen, (0, 0) lower-left to (1, 1) upper-right.
    glm::vec2 ViewportPosition() const {
        return {position.x / screenSize.x, 1.0f - position.y / screenSize.y};
    }
    /// Delta in the same units (y up).
    glm::vec2 ViewportDelta() const { return {delta.x / screenSize.x, -delta.y / screenSize.y}; }
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// Sent to the handler object found when the pointer went down, wherever the pointer is released.
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// Sent on release over the same click handler object that was pressed, unless a drag began in between.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

/// Begin, drag and end go to the object with the drag handler found when the pointer went down, once the
/// pointer has moved the drag threshold away from where it went down.
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine::ui
