#pragma once
/// What a plain object (one that is not a world object, so has no Handle) gives to code that may
/// outlive it: a routine it started on a runner it does not own, a closure queued for later. The
/// object keeps a LifeGuard member; a LifeWatch taken from it reads as ended once the object is
/// destroyed, or once the guard is cut (the object was disposed but is not destroyed yet).
///
///     engine::Routine Loader::Load() {
///         const engine::LifeWatch alive = guard_.Watch();
///         co_await engine::WaitNextFrame{};
///         if (!alive) co_return;  // the loader is gone: touch nothing of it
///         onProgress.Raise(1.0f);
///     }
///
/// A watch may be taken on any thread while the object lives; read it on the thread that destroys
/// the object (for the game's objects, the main thread).

#include <memory>

namespace engine {

class LifeWatch {
  public:
    LifeWatch() = default;
    /// True while the guarded object lives and its guard has not been cut; false when default-made.
    bool Alive() const { return !token_.expired(); }
    explicit operator bool() const { return Alive(); }

  private:
    friend class LifeGuard;
    explicit LifeWatch(std::weak_ptr<const int> token) : token_(std::move(token)) {}
    std::weak_ptr<const int> token_;
};

class LifeGuard {
  public:
    LifeGuard() = default;
    LifeGuard(const LifeGuard&) = delete;
    LifeGuard& operator=(const LifeGuard&) = delete;
    ~LifeGuard() = default;  // the token goes, and every watch reads as ended

    LifeWatch Watch() const { return LifeWatch(token_); }
    /// Ends every watch taken so far; later watches are alive again (an object used anew).
    void Cut() { token_ = std::make_shared<const int>(0); }

  private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace engine
