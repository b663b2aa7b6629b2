/*
 * Follows the stage's exit on screen while the burglar has to leave. Subscriptions are chained: a
 * new level leads to its stages, and a stage's onNeedToExit starts DoShow or DoHide. Once shown, a
 * routine calls DrawArrow every frame until the target is gone or following stops. Both animated
 * changes share one sequence, and the immediate Show and Hide kill it first.
 */
#include "project/game/ui/UILevelExitHintPanel.hpp"

#include "extensions/UITweenExtensions.hpp"
#include "extensions/UIWorldPoints.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "project/game/LevelsController.hpp"
#include "tools/DisplayInfo.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Corvane::Project::Game::UI {

void UILevelExitHintPanel::Initialize(Pilfero::Game::PlayerCharacterController& playerCharacterController) {
    _playerCharacterController = &playerCharacterController;
}

void UILevelExitHintPanel::Initialize(LevelsController& levelsController) {
    levelsController.onLevelItemSet.Resubscribe<&UILevelExitHintPanel::OnLevelItemSet>(this);
}

void UILevelExitHintPanel::OnStart() {
    _uiCamera = _canvas ? _canvas.Get() : Extensions::FindCanvas(GetTransform());
    _gameCamera = Extensions::FindCamera(GetWorld(), Tools::ECameraType::GAME);
}

void UILevelExitHintPanel::OnLevelItemSet(int, LevelItem* levelItem) {
    if (levelItem == nullptr) return;
    levelItem->onActive.Resubscribe<&UILevelExitHintPanel::OnLevelItemActive>(this);
    levelItem->onLevelStageSet.Resubscribe<&UILevelExitHintPanel::OnLevelStageItemSet>(this);
}

void UILevelExitHintPanel::OnLevelStageItemSet(LevelStageItem* stage) {
    if (stage == nullptr) return;
    stage->onActive.Resubscribe<&UILevelExitHintPanel::OnLevelStageItemActive>(this);
    stage->onNeedToExit.Resubscribe<&UILevelExitHintPanel::OnLevelStageItemNeedExit>(this);
}

void UILevelExitHintPanel::OnLevelStageItemNeedExit(LevelStageItem* stage, bool value) {
    if (!value || stage == nullptr) {
        DoHide(nullptr);
        return;
    }
    auto* enterExit = stage->GetEnterExitController();
    // With no exit point the panel is still switched on, but the follow routine ends without
    // placing the hint.
    DoShow(enterExit != nullptr ? enterExit->GetExitPoint() : nullptr, nullptr);
}

void UILevelExitHintPanel::SetArrowImage(bool visible) {
    if (auto* arrow = _arrowImage.Get()) arrow->SetEnabled(visible);
}

void UILevelExitHintPanel::Show(engine::Transform* followTransform) {
    // A pending hide must go first, or its completion would stop the following and switch the
    // panel off again.
    _showHideSequence.Kill();
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    Root().SetActive(true);
    StartFollowing(followTransform);
}

void UILevelExitHintPanel::Hide() {
    _showHideSequence.Kill();
    StopFollowing();
    Root().SetActive(false);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
    SetArrowImage(false);
}

void UILevelExitHintPanel::DoShow(engine::Transform* followTransform, Callback callback) {
    // Nothing fades: the hide before it leaves the opacity at full.
    auto sequence = _showHideSequence.Restart(*this);
    Root().SetActive(true);
    // The completion can run after this call returns, so it keeps a handle and reads the target
    // only then.
    engine::Handle<engine::Transform> target(followTransform);
    sequence.OnComplete([this, target, callback = std::move(callback)] {
        StartFollowing(target.Get());
        if (callback) callback();
    });
}

void UILevelExitHintPanel::DoHide(Callback callback) {
    auto sequence = _showHideSequence.Restart(*this);
    // With or without a canvas group the step lasts kHideTime, so the completion comes after the
    // same delay.
    if (auto* group = _canvasGroup.Get())
        sequence.Append(Extensions::DoFade(*group, kHideTarget, kHideTime));
    else
        sequence.AppendInterval(kHideTime);
    sequence.OnComplete([this, callback = std::move(callback)] {
        StopFollowing();
        SetArrowImage(false);
        Root().SetActive(false);
        if (callback) callback();
    });
}

void UILevelExitHintPanel::StartFollowing(engine::Transform* followTarget) {
    // While the routine runs, a new target only replaces this handle; the loop reads it afresh
    // each frame, so no second routine is needed.
    _followTarget = followTarget;
    if (!_followRoutine) _followRoutine = StartRoutine(FollowRoutine());
}

void UILevelExitHintPanel::StopFollowing() {
    if (!_followRoutine) return;
    StopRoutine(_followRoutine);
    // The handle must be emptied, since StartFollowing begins a routine only when it tests false.
    _followRoutine = {};
}

engine::Routine UILevelExitHintPanel::FollowRoutine() {
    for (;;) {
        const engine::Transform* target = _followTarget.Get();
        if (target == nullptr) co_return;
        DrawArrow(*target);
        co_await engine::WaitNextFrame{};
    }
}

void UILevelExitHintPanel::DrawArrow(const engine::Transform& target) {
    // Looked up again whenever a handle is empty, for instance when OnStart found no canvas or
    // camera.
    if (!_uiCamera) _uiCamera = _canvas ? _canvas.Get() : Extensions::FindCanvas(GetTransform());
    if (!_gameCamera) _gameCamera = Extensions::FindCamera(GetWorld(), Tools::ECameraType::GAME);
    auto* panel = _arrowPanel.Get();
    const auto* canvas = _uiCamera.Get();
    const auto* camera = _gameCamera.Get();
    if (panel == nullptr || canvas == nullptr || camera == nullptr) return;
    const auto [width, height] = Tools::DisplayInfo::GetResolution(GetWorld());
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float b = _borderSize;
    glm::vec3 p = Extensions::WorldToScreenPoint(*camera, target.Position());
    // A point behind a perspective camera projects mirrored through the screen's middle; put it
    // back on its own side, so the arrow stands at the border the exit lies beyond.
    const bool behind = p.z <= 0.0f && camera->Projection() == engine::render::CameraProjection::Perspective;
    // Mirrors both axes through the middle: on a screen 1080 wide, x = 200 becomes 880.
    if (behind) {
        p.x = w - p.x;
        p.y = h - p.y;
    }
    engine::Transform& holder = panel->GetTransform();
    // A point behind the camera counts as off screen even if its mirrored place falls inside the
    // borders. With a border of 100 and a width of 1080, x = 100 and x = 980 are already off
    // screen, and x = 1300 is clamped to 980.
    const bool offScreen = behind || p.y >= h - b || p.y <= b || p.x <= b || p.x >= w - b;
    if (offScreen) {
        holder.SetLocalEulerAngles({0.0f, 0.0f, GetRotatePointerTowardsTargetPosition(target.Position())});
        // std::clamp needs a lower bound no greater than the upper one, so `_borderSize` must not
        // exceed half the shorter screen side.
        Extensions::PlaceAtScreenPoint(holder, *canvas,
                                       {std::clamp(p.x, b, w - b), std::clamp(p.y, b, h - b)});
        SetArrowImage(true);
    } else {
        Extensions::PlaceAtScreenPoint(holder, *canvas, {p.x, p.y});
        // Clears the turn left over from an earlier off-screen frame.
        holder.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        SetArrowImage(false);
    }
}

float UILevelExitHintPanel::GetAngleFromVectorFloat(const glm::vec3& direction) {
    // atan2 gives -180 to 180 degrees, and negative results are moved up a full turn: direction
    // (0, 0, -1) gives -90, hence 270. The y part is ignored.
    float angle = std::atan2(direction.z, direction.x) * 57.29578f;
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

float UILevelExitHintPanel::GetRotatePointerTowardsTargetPosition(const glm::vec3& targetPosition) const {
    const auto* player = _playerCharacterController.Get();
    const engine::Transform* move = player != nullptr ? player->GetMoveTransform() : nullptr;
    if (move == nullptr && player != nullptr) move = &player->GetTransform();
    // The start point falls back from the move transform to the player's own transform, then to
    // the world origin when there is no player.
    const glm::vec3 from = move != nullptr ? move->Position() : glm::vec3(0.0f);
    const glm::vec3 d = targetPosition - from;
    const float length = glm::length(d);
    // Dividing by a zero length would give NaN, so a burglar standing exactly on the target gets
    // the +x direction, an angle of 0. A height difference scales x and z alike and leaves the
    // angle unchanged.
    return GetAngleFromVectorFloat(length > 0.0f ? d / length : glm::vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace Corvane::Project::Game::UI
