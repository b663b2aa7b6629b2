#pragma once
/// Routines: functions that run in steps on C++20 coroutines. A routine runs its first step as soon
/// as it is started, then waits between steps for the next frame, a number of seconds of game
/// (or real) time, or a condition, and may wait for another routine to finish (`co_await Child()`).
///
///     engine::Routine Blink(Light& light) {
///         for (int i = 0; i < 3; ++i) { light.Toggle(); co_await engine::WaitSeconds{0.5f}; }
///     }
///
/// Routines are started on a component (`component.StartRoutine(Blink(light))`) and end when they
/// return, when they are stopped by handle, or when the component's object is disabled or destroyed.
/// Take parameters by value: a routine outlives the caller's stack frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct Time;

struct WaitNextFrame {};
/// Waits `seconds` of game time (scaled; time scale 0 holds it). 0 or less still waits one frame.
struct WaitSeconds {
    float seconds = 0.0f;
};
/// Waits `seconds` of real time, whatever the time scale.
struct WaitSecondsRealtime {
    float seconds = 0.0f;
};
/// Checks `condition` once per frame, starting with the next frame; resumes when it holds.
struct WaitUntil {
    std::function<bool()> condition;
};

/// Shared bookkeeping of one started routine; the scheduler and every handle hold it.
struct RoutineState {
    enum class Wait { None, Frame, Seconds, Realtime, Until };
    Wait wait = Wait::None;
    double resumeAt = 0.0;
    std::uint64_t waitFrame = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    const Time* time = nullptr;
    Component* owner = nullptr;
    bool running = false;
    bool executing = false;
    bool stopRequested = false;
    bool failed = false;
};

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        RoutineState* state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const noexcept { state->leaf = h; }
        void await_resume() const noexcept {}
    };

    /// Owns the awaited child's frame while the parent waits for it.
    struct NestedAwaiter {
        Handle child;
        explicit NestedAwaiter(Handle h) : child(h) {}
        NestedAwaiter(NestedAwaiter&& other) noexcept : child(std::exchange(other.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(NestedAwaiter&&) = delete;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(WaitNextFrame) noexcept;
        WaitAwaiter await_transform(WaitSeconds w) noexcept;
        WaitAwaiter await_transform(WaitSecondsRealtime w) noexcept;
        WaitAwaiter await_transform(WaitUntil w) noexcept;
        NestedAwaiter await_transform(Routine&& child) noexcept { return NestedAwaiter(child.Release()); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it over).
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Refers to a started routine. Equal handles refer to the same start.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && state_->running; }
    explicit operator bool() const { return static_cast<bool>(state_); }
    bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

  private:
    std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
