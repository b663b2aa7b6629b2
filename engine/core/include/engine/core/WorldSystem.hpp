#pragma once
/// A module that takes part in the world's frame (physics, navigation, animation, tweens, input,
/// rendering). Systems are called in the order they were added, at the phases of docs/frame.md.

namespace engine {

class World;

class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void OnFrameBegin(World& world) { (void)world; }
    /// After the components' OnFixedUpdate of each fixed step.
    virtual void OnFixedStep(World& world, float fixedDeltaTime) {
        (void)world;
        (void)fixedDeltaTime;
    }
    /// After the components' OnUpdate, before routines.
    virtual void OnUpdate(World& world, float deltaTime) {
        (void)world;
        (void)deltaTime;
    }
    /// After the components' OnLateUpdate.
    virtual void OnLateUpdate(World& world, float deltaTime) {
        (void)world;
        (void)deltaTime;
    }
    /// After deferred destruction and scene switches: the frame's final state.
    virtual void OnFrameEnd(World& world) { (void)world; }
};

}  // namespace engine
