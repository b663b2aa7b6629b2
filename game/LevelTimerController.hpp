#pragma once
// A stage's countdown: reports the remaining time every frame, announces the last seconds and time
// up, and jumps to the shorter alarm countdown when the alarm is raised. Runs as a scene routine.

#include "engine/core/Event.hpp"
#include "engine/core/LifeGuard.hpp"
#include "engine/core/Routine.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <cstdint>

namespace Corvane::Pilfero::Game {

class LevelTimerController : public Project::Game::ILevelItemComponent {
  public:
    engine::Event<bool> onActive;
    engine::Event<float, int> onTime;
    engine::Event<> onTimeEnd;
    engine::Event<float, int> onTimeLittleStart;
    engine::Event<float, int> onTimeLittle;

    LevelTimerController() = default;
    LevelTimerController(const LevelTimerController&) = delete;
    LevelTimerController& operator=(const LevelTimerController&) = delete;
    ~LevelTimerController() override;

    void SetConfigs(std::int32_t levelTime, std::int32_t alarmTime);
    void Initialize() override { Reset(); }
    void Restart(bool) override { Reset(); }
    void SetActive(bool value) override;
    void SetPause(bool value) { isPause_ = value; }
    void SetAlarm(bool value);

    bool IsActive() const { return isActive_; }
    bool IsPause() const { return isPause_; }
    bool IsAlarm() const { return isAlarm_; }
    float CurrentTime() const { return _currentTime; }
    std::int32_t MaxTime() const { return _maxTime; }

  private:
    void Reset();
    void StartRoutine();
    void StopRoutine();
    engine::Routine TimerRoutine();

    bool isActive_ = false;
    bool isPause_ = false;
    bool isAlarm_ = false;
    std::int32_t _levelTime = 0;
    std::int32_t _alarmTime = 0;
    std::int32_t _maxTime = 0;
    float _alarmSpeed = 1.0f;
    float _currentTime = 0.0f;
    bool _isLittleTimeStart = false;
    std::int32_t _littleTime = 5;
    engine::RoutineHandle _timerRoutine;
    engine::LifeGuard guard_;  // declared last: the routine's watch ends first
};

}  // namespace Corvane::Pilfero::Game
