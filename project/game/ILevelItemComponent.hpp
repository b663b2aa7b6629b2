#pragma once
// The lifecycle shared by the level item, the stage item and the stage's components.

namespace Corvane::Project::Game {

class ILevelItemComponent {
  public:
    virtual ~ILevelItemComponent() = default;
    /// One-time set-up after building: drop earlier subscribers of its own events, subscribe to its
    /// parts and reset its run state.
    virtual void Initialize() = 0;
    /// Resets the run state for a new attempt; with `full` also restarts the parts it owns.
    virtual void Restart(bool full) = 0;
    /// Starts (true) or stops (false) reacting to play.
    virtual void SetActive(bool value) = 0;
};

}  // namespace Corvane::Project::Game
