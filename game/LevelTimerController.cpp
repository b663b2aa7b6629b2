/*
 * Counts a stage's time down in a routine that takes off one frame's delta per pass and raises the
 * events. SetConfigs only stores the limits; Reset then loads them, and SetActive starts or stops
 * the routine. The remaining time lives in the object, so switching off and on again continues
 * where it stopped.
 */
#include "game/LevelTimerController.hpp"

#include "engine/core/World.hpp"
#include "tools/RoutinesController.hpp"

namespace Corvane::Pilfero::Game {

LevelTimerController::~LevelTimerController() {
    StopRoutine();
}

void LevelTimerController::SetConfigs(std::int32_t levelTime, std::int32_t alarmTime) {
    _levelTime = levelTime;
    _alarmTime = alarmTime;
    _currentTime = 0.0f;
}

void LevelTimerController::Reset() {
    // Cleared without raising onActive; the next SetActive(true) then passes its equality check
    // and starts a new routine.
    isActive_ = isPause_ = isAlarm_ = false;
    _maxTime = _levelTime;
    _alarmSpeed = 1.0f;
    _currentTime = static_cast<float>(_levelTime);
    _isLittleTimeStart = false;
    StopRoutine();
}

void LevelTimerController::SetActive(bool value) {
    if (value == isActive_) return;
    isActive_ = value;
    if (value)
        StartRoutine();
    else
        StopRoutine();
    onActive.Raise(value);
}

void LevelTimerController::SetAlarm(bool value) {
    isAlarm_ = value;
    if (!value) return;
    // The alarm can only shorten the limit: with 60 and an alarm time of 20 the countdown
    // continues from 20, with 90 it restarts from 60.
    if (_alarmTime < _maxTime) _maxTime = _alarmTime;
    _currentTime = static_cast<float>(_maxTime);
    _alarmSpeed = 1.0f;
}

void LevelTimerController::StartRoutine() {
    StopRoutine();
    _timerRoutine = Tools::RoutinesController::Instance()->StartSceneRoutine(TimerRoutine());
}

void LevelTimerController::StopRoutine() {
    if (_timerRoutine && Tools::RoutinesController::HasInstance())
        Tools::RoutinesController::Instance()->StopSceneRoutine(_timerRoutine);
    _timerRoutine = {};
}

// Runs on the routine runner, which this plain object does not own: the destructor stops it, and
// the watch ends it too should the runner resume it after this timer has gone.
engine::Routine LevelTimerController::TimerRoutine() {
    const engine::LifeWatch self = guard_.Watch();
    onTime.Raise(_currentTime, _maxTime);
    for (;;) {
        // Tested before subtracting, so listeners get the final onTime, possibly below zero, one
        // frame before onTimeEnd.
        if (_currentTime <= 0.0f) {
            onTimeEnd.Raise();
            co_return;
        }
        if (!isPause_) {
            const engine::World* world = engine::World::Current();
            const float dt = world != nullptr ? world->GetTime().deltaTime : 0.0f;
            _currentTime -= isAlarm_ ? dt * _alarmSpeed : dt;
            onTime.Raise(_currentTime, _maxTime);
            if (_littleTime > 0 && _currentTime <= static_cast<float>(_littleTime)) {
                // Only Reset clears this flag, so pausing or reactivating does not announce the
                // last seconds twice.
                if (!_isLittleTimeStart) {
                    _isLittleTimeStart = true;
                    onTimeLittleStart.Raise(_currentTime, _littleTime);
                }
                onTimeLittle.Raise(_currentTime, _littleTime);
            }
        }
        co_await engine::WaitNextFrame{};
        // Must come before any member is touched again after the wait.
        if (!self) co_return;
    }
}

}  // namespace Corvane::Pilfero::Game
