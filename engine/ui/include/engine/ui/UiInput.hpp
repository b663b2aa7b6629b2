#pragma once
/// Pointer input of the UI. The platform layer feeds pointer down / move / up in screen pixels
/// (origin top-left, y down) with a pointer id: one finger on touch screens, the mouse on the
/// desktop. Input is queued and delivered at the start of the next frame (ProcessQueued), against
/// the layout of the last canvas pass:
///   down:  the topmost graphic under the pointer is hit; down goes to the nearest object (the hit
///          one or an ancestor) with a PointerDown handler, to every such handler on it; the up,
///          click and drag objects are chosen now too.
///   move:  once the pointer is DragThreshold pixels from where it went down, BeginDrag and then
///          Drag (every move after) go to the drag handler; a drag cancels the click.
///   up:    PointerUp, then PointerClick (when still over the same click handler and no drag began),
///          then EndDrag.
/// World input (swipes) asks IsPointerOverUi to leave pointers the UI took alone.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class UiSystem;
struct PointerEventData;

class UiInput {
  public:
    static constexpr std::size_t kMaxPointers = 10;

    explicit UiInput(UiSystem& system);

    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    /// The pointer is gone without a release (touch cancelled, window lost focus): up and end of
    /// drag are delivered, no click.
    void PointerCancel(int pointerId);

    /// Delivers the queued input now, in order.
    void ProcessQueued();
    std::size_t QueuedCount() const { return queue_.size(); }

    /// [pixels, >= 0] before the dragging factor; default 10.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels);
    /// Multiplies the drag threshold (screen density); default 1.
    void SetDpiScale(float scale);
    float EffectiveDragThreshold() const { return dragThreshold_ * dpiScale_; }

    /// True while a pressed pointer went down on a UI graphic, or when a hovering pointer (the
    /// mouse, not pressed) is over one. Reflects the input delivered so far.
    bool IsPointerOverUi(int pointerId) const;
    bool IsPointerDown(int pointerId) const;
    bool IsDragging(int pointerId) const;
    /// True when any UI graphic is under the screen point now.
    bool IsScreenPointOverUi(glm::vec2 position) const;

  private:
    enum class Kind : std::uint8_t { Down, Move, Up, Cancel };
    struct Queued {
        Kind kind;
        int pointerId;
        glm::vec2 position;
    };
    struct Pointer {
        bool inUse = false;
        int id = 0;
        bool down = false;
        bool overUi = false;
        bool dragging = false;
        bool eligibleForClick = false;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Handle<GameObject> pressed;
        Handle<GameObject> downTarget, upTarget, clickTarget, dragTarget;
    };

    Pointer* Find(int pointerId);
    const Pointer* Find(int pointerId) const;
    Pointer* Acquire(int pointerId);
    void Release(Pointer& p, glm::vec2 position, bool allowClick);
    PointerEventData MakeData(const Pointer& p, glm::vec2 delta, GameObject* current) const;
    void HandleDown(int pointerId, glm::vec2 position);
    void HandleMove(int pointerId, glm::vec2 position);
    void HandleUp(int pointerId, glm::vec2 position, bool cancelled);

    UiSystem& system_;
    std::vector<Queued> queue_;
    std::vector<Queued> processing_;
    std::array<Pointer, kMaxPointers> pointers_{};
    float dragThreshold_ = 10.0f;
    float dpiScale_ = 1.0f;
};

}  // namespace engine::ui
