/*
 * Turns SDL events into queued engine input, with mouse and touch merged into one pointer measured
 * in drawable pixels. Handle returns true for the event kinds it knows, even when it queues
 * nothing, and false for the rest. Pointer events are pushed to the queue and also noted there as
 * the current position and pressed state. activeFinger_ carries the tracked finger from one call
 * to the next.
 */
#include "engine/platform/SdlInput.hpp"

#include "engine/platform/InputEvents.hpp"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool SdlInput::Handle(const SDL_Event& e, InputQueue& input, const SdlScreenScale& scale) {
    auto pointer = [&](InputEventType type, glm::vec2 position) {
        InputEvent ev;
        ev.type = type;
        ev.position = position;
        input.Push(ev);
        // A move carries no button state of its own, so it keeps the pressed state the queue
        // already holds.
        const bool down = type == InputEventType::PointerDown ? true
                          : type == InputEventType::PointerUp ? false
                                                              : input.PointerDown();
        input.NotePointer(position, down);
    };
    const glm::vec2 drawable = scale.drawable;
    switch (e.type) {
        // Mouse positions arrive in window units: with a factor of 2, a click at x = 100 becomes
        // pixel 200.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointer(InputEventType::PointerDown,
                        glm::vec2(e.button.x, e.button.y) * scale.windowToPixels);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointer(InputEventType::PointerUp, glm::vec2(e.button.x, e.button.y) * scale.windowToPixels);
            return true;
        case SDL_MOUSEMOTION:
            pointer(InputEventType::PointerMove, glm::vec2(e.motion.x, e.motion.y) * scale.windowToPixels);
            return true;
        case SDL_FINGERDOWN:
            // A negative activeFinger_ means no finger is tracked. Only the first finger drives
            // the pointer; others that land meanwhile are ignored.
            if (activeFinger_ < 0) {
                activeFinger_ = static_cast<long long>(e.tfinger.fingerId);
                pointer(InputEventType::PointerDown, glm::vec2(e.tfinger.x, e.tfinger.y) * drawable);
            }
            return true;
        case SDL_FINGERMOTION:
            // Finger coordinates are fractions of the window, so they scale by the drawable size:
            // x = 0.5 on 1920 pixels gives 960.
            if (static_cast<long long>(e.tfinger.fingerId) == activeFinger_)
                pointer(InputEventType::PointerMove, glm::vec2(e.tfinger.x, e.tfinger.y) * drawable);
            return true;
        case SDL_FINGERUP:
            if (static_cast<long long>(e.tfinger.fingerId) == activeFinger_) {
                // Frees the slot for the next finger that lands. A finger already resting on the
                // screen does not take over, because its motion no longer matches.
                activeFinger_ = -1;
                pointer(InputEventType::PointerUp, glm::vec2(e.tfinger.x, e.tfinger.y) * drawable);
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeats are consumed here, so a held key yields one KeyDown.
            if (e.key.repeat != 0) return true;
            InputEvent ev;
            ev.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            ev.key = e.key.keysym.sym;
            input.Push(ev);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            InputEvent ev;
            ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::GamepadButtonDown
                                                         : InputEventType::GamepadButtonUp;
            ev.key = e.cbutton.button;
            input.Push(ev);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            InputEvent ev;
            ev.type = InputEventType::GamepadAxis;
            ev.key = e.caxis.axis;
            // The controller reports -32768..32767; the lowest step is clamped so the range is -1..1.
            ev.value = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
            input.Push(ev);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
