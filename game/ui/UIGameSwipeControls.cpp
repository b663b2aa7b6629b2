/*
 * Pointer drags become viewport positions and deltas, and key input becomes one direction; both
 * are reported only while the control is on, which follows the activation of the current stage. A
 * drag passes through begin, move and end, where begin sets the flag that the other two require.
 * Key state is gathered every frame regardless, and UpdateStick decides what listeners hear of it.
 */
#include "game/ui/UIGameSwipeControls.hpp"

#include "engine/core/World.hpp"
#include "engine/platform/InputEvents.hpp"
#include "project/game/LevelItem.hpp"
#include "project/game/LevelStageItem.hpp"
#include "project/game/LevelsController.hpp"
#include "tools/cameras/CameraManager.hpp"

namespace Corvane::Pilfero::Game::UI {

void UIGameSwipeControls::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelItemSet.Resubscribe<&UIGameSwipeControls::OnLevelItemSet>(this);
}

void UIGameSwipeControls::OnLevelItemSet(int, Project::Game::LevelItem* levelItem) {
    if (levelItem == nullptr) return;
    levelItem->onLevelStageSet.Resubscribe<&UIGameSwipeControls::OnLevelStageSet>(this);
}

void UIGameSwipeControls::OnLevelStageSet(Project::Game::LevelStageItem* levelStageItem) {
    if (levelStageItem == nullptr) return;
    levelStageItem->onActive.Resubscribe<&UIGameSwipeControls::OnStageActive>(this);
}

void UIGameSwipeControls::OnStageActive(Project::Game::LevelStageItem*, bool value) {
    SetActive(value);
}

void UIGameSwipeControls::OnStart() {
    if (auto* item = Tools::CameraManager::Instance()->GetCamera(Tools::ECameraType::UI))
        _uiCamera = item->Camera();
}

void UIGameSwipeControls::SetActive(bool value) {
    // The flag is set first because UpdateStick reads it: switching off with a key held reports
    // zero, and switching on with one held reports its direction at once.
    isActive_ = value;
    if (_isDrag) EndDrag(_currentPosition);
    UpdateStick();
}

float UIGameSwipeControls::GetAspect() const {
    glm::vec2 size(GetWorld().GetScreen().Size());
    if (const auto* camera = _uiCamera.Get()) {
        // The last two components scale the screen to the camera's part of it: 1920x1080 with a
        // width share of 0.5 gives 960 / 1080, about 0.89.
        const glm::vec4 rect = camera->ViewportRect();
        size *= glm::vec2(rect.z, rect.w);
    }
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::vec2 UIGameSwipeControls::ToViewport(const engine::ui::PointerEventData& data,
                                          glm::vec2 screenPosition) {
    // Pointer positions run from the top-left corner downwards; viewports from the bottom-left up.
    if (const auto* camera = _uiCamera.Get()) {
        const glm::vec3 viewport = camera->ScreenToViewportPoint(
            glm::vec3(screenPosition.x, camera->ScreenSize().y - screenPosition.y, 0.0f));
        return {viewport.x, viewport.y};
    }
    // Without a camera the event's screen size is used, at least 1 per axis to avoid dividing by
    // zero. On 1000x500, (250, 100) becomes (0.25, 0.8).
    const glm::vec2 size = glm::max(data.screenSize, glm::vec2(1.0f));
    return {screenPosition.x / size.x, 1.0f - screenPosition.y / size.y};
}

void UIGameSwipeControls::OnBeginDrag(const engine::ui::PointerEventData& data) {
    // Only pointer 0 steers, so a second finger can neither start, move nor end a drag.
    if (!isActive_ || data.pointerId != 0) return;
    _startPosition = _currentPosition = ToViewport(data, data.pressPosition);
    _deltaPosition = glm::vec2(0.0f);
    _isDrag = true;
    onBeginDrag.Raise(_startPosition);
}

void UIGameSwipeControls::OnDrag(const engine::ui::PointerEventData& data) {
    if (!_isDrag || data.pointerId != 0) return;
    const glm::vec2 position = ToViewport(data, data.position);
    // The first delta is measured from the press position: pressed at x 0.40 and first seen at
    // 0.43, it reports 0.03.
    _deltaPosition = position - _currentPosition;
    _currentPosition = position;
    onDrag.Raise(_deltaPosition);
}

void UIGameSwipeControls::OnEndDrag(const engine::ui::PointerEventData& data) {
    if (!_isDrag || data.pointerId != 0) return;
    EndDrag(ToViewport(data, data.position));
}

void UIGameSwipeControls::EndDrag(glm::vec2 endPosition) {
    _currentPosition = endPosition;
    // Cleared before the event is raised, so a listener that asks IsDrag already gets false.
    _isDrag = false;
    onEndDrag.Raise(_currentPosition);
}

void UIGameSwipeControls::OnUpdate(float) {
    // Keys are followed even while the control is off, so one released meanwhile is not left held.
    if (const auto* input = GetWorld().GetSystem<engine::InputQueue>())
        for (const engine::InputEvent& e : input->Events()) keys_.Feed(e);
    // Evaluated once after the whole batch of events, so a frame's input raises at most one change
    // here.
    UpdateStick();
}

void UIGameSwipeControls::OnAppFocus(bool hasFocus) {
    if (hasFocus) return;
    keys_.Clear();  // releases are not seen while another window has the keyboard
    UpdateStick();
}

void UIGameSwipeControls::UpdateStick() {
    const glm::vec2 direction = isActive_ ? keys_.Direction() : glm::vec2(0.0f);
    if (direction == stickDirection_) return;
    // Stored before raising, so listeners that call GetStickDirection read the new value.
    stickDirection_ = direction;
    onStickDirection.Raise(direction);
}

}  // namespace Corvane::Pilfero::Game::UI
