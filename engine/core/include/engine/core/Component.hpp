#pragma once
/// Base of every component. The world calls the lifecycle hooks in this order:
///   OnCreate   once, when the component's object is first active in the hierarchy
///   OnEnable   each time the component becomes active and enabled
///   OnStart    once, before the component's first OnUpdate (at the start of the next frame)
///   OnFixedUpdate / OnUpdate / OnLateUpdate   every fixed step / frame / after every frame
///   OnDisable  each time it stops being active and enabled (also before it is destroyed)
///   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed,
///              only if OnCreate ran
/// Trigger, focus, pause and quit hooks arrive between frames' phases (see docs/frame.md).

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;
template <class T>
struct TriggerHooks;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    /// The component's own switch; it runs only while enabled and its object is active.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Starts `routine` on this component and runs its first step at once. An inactive component
    /// cannot run routines: the routine is dropped and the handle reads as not running.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops a routine started on this component. False when it was not running.
    bool StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    /// Trigger notifications, called by the physics layer with the other collider.
    void NotifyTriggerEnter(Collider& other);
    void NotifyTriggerExit(Collider& other);
    /// False for a component whose class overrides neither trigger hook (see `TriggerHooks`): the
    /// physics need not find trigger overlaps for it.
    bool TakesTriggerCalls() const { return takesTriggerCalls_; }

  protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    // The world visits only components that override these: the first call that reaches one of
    // these empty bodies takes the component off that phase's list. An override must therefore
    // not call them.
    virtual void OnUpdate(float deltaTime);
    virtual void OnFixedUpdate(float fixedDeltaTime);
    virtual void OnLateUpdate(float deltaTime);
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnAppFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppQuit() {}
    virtual void OnDestroy() {}

    /// False opts out of the per-frame lists (and of OnStart) from the start.
    virtual bool TakesFrameCalls() const { return true; }

  private:
    friend class World;
    friend class GameObject;
    template <class T>
    friend struct TriggerHooks;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;              // OnEnable delivered and no OnDisable since
    bool startQueued_ = false;       // waiting in the world's start list
    bool frameCalls_ = true;         // takes OnUpdate and the other per-frame calls
    bool takesTriggerCalls_ = true;  // set from the class when made through a template
    std::uint8_t unusedHooks_ = 0;   // per-frame hooks found not overridden (bits of FrameHook)
    std::size_t index_ = 0;          // position in the world's component list
    std::size_t callSlots_[3] = {};  // position in each of the world's per-frame lists
    std::size_t startSlot_ = 0;      // position in the world's start list, while queued
    std::size_t awaitSlot_ = 0;      // position in the world's list awaiting OnCreate
};

/// Whether components of class T override a trigger hook, found at compile time: `&T::OnTriggerEnter`
/// names Component's own empty hook unless a class between them declares one. A hook declared
/// where this cannot see it (a protected override) counts as overridden.
template <class T>
struct TriggerHooks {
    static constexpr bool Overridden() {
        if constexpr (requires {
                          &T::OnTriggerEnter;
                          &T::OnTriggerExit;
                      }) {
            using Hook = void (Component::*)(Collider&);
            return !std::is_same_v<decltype(&T::OnTriggerEnter), Hook> ||
                   !std::is_same_v<decltype(&T::OnTriggerExit), Hook>;
        } else {
            return true;
        }
    }
    /// Marks a component of class T before it is attached.
    static void Mark(Component& component) { component.takesTriggerCalls_ = Overridden(); }
};

}  // namespace engine
