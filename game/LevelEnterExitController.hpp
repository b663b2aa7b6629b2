/*
 * Declares a small two-step gate between the detection areas and the stage. Initialize has to run
 * first, since it subscribes to the areas and resets the state; SetActive(true) then lets
 * detections through. Restart closes the gate again, so the stage must activate it anew for the
 * next run.
 */
#pragma once
// Owns the stage's entrance and exit: the stage counts as entered when the burglar walks out of the
// entrance area, and ends when, having entered, he walks into the exit area.

#include "game/LevelEnterExitItems.hpp"

namespace Corvane::Pilfero::Game {

class LevelEnterExitController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    // Both events pass on the player pointer that the area reported.
    engine::Event<PlayerCharacterController*> onExitInvoke;
    engine::Event<PlayerCharacterController*> onEnterInvoke;

    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Transform> _startPoint;
    engine::Handle<LevelEnterItem> _levelEnterItem;
    engine::Handle<engine::GameObject> _enterText;
    engine::Handle<engine::Transform> _exitPoint;
    engine::Handle<LevelExitItem> _levelExitItem;
    engine::Handle<engine::GameObject> _exitText;
    engine::Handle<EntranceDoorItem> _doorItem;

    static constexpr auto Fields() {
        using engine::Field;
        using C = LevelEnterExitController;
        return std::make_tuple(Field("_transform", &C::_transform), Field("_startPoint", &C::_startPoint),
                               Field("_levelEnterItem", &C::_levelEnterItem),
                               Field("_enterText", &C::_enterText), Field("_exitPoint", &C::_exitPoint),
                               Field("_levelExitItem", &C::_levelExitItem), Field("_exitText", &C::_exitText),
                               Field("_doorItem", &C::_doorItem));
    }

    void Initialize() override;
    void Restart(bool full) override;
    // Switching off keeps _canExit, so a stage that is paused and resumed still counts as entered.
    void SetActive(bool value) override;
    void SetNeedExit(bool value);

    // The point getters return nullptr when their handle resolves to nothing, so check before use.
    engine::Transform* GetStartPoint() const { return _startPoint.Get(); }
    engine::Transform* GetExitPoint() const { return _exitPoint.Get(); }
    bool IsActive() const { return isActive_; }
    bool CanExit() const { return _canExit; }

  private:
    // In both handlers state is true when the player walks in and false when he walks out.
    void OnEnterDetectPlayer(PlayerCharacterController* player, bool state);
    void OnExitDetectPlayer(PlayerCharacterController* player, bool state);
    bool isActive_ = false;
    // Set by the first walk out of the entrance while active, and cleared by Restart.
    bool _canExit = false;
};

}  // namespace Corvane::Pilfero::Game
