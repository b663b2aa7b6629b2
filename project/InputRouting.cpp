/*
 * Passes the frame's queued pointer events to the UI in the order they were queued, keeping each
 * pointer's id and position. Other event types are ignored here.
 */
#include "project/InputRouting.hpp"

#include "engine/core/World.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/ui/UiSystem.hpp"

namespace Corvane::Project {

void InputRouting::OnFrameBegin(engine::World& world) {
    auto* ui = world.GetSystem<engine::ui::UiSystem>();
    if (ui == nullptr) return;
    auto* input = world.GetSystem<engine::InputQueue>();
    // The capture test is asked once per frame, before the loop, so a frame's events go to the UI
    // together or not at all. With no test set, nothing is held back.
    if (input == nullptr || (captured_ && captured_())) return;
    for (const engine::InputEvent& e : input->Events()) {
        switch (e.type) {
            case engine::InputEventType::PointerDown:
                ui->Input().PointerDown(e.pointerId, e.position);
                break;
            case engine::InputEventType::PointerMove:
                ui->Input().PointerMove(e.pointerId, e.position);
                break;
            case engine::InputEventType::PointerUp:
                ui->Input().PointerUp(e.pointerId, e.position);
                break;
            default:
                break;
        }
    }
}

}  // namespace Corvane::Project
