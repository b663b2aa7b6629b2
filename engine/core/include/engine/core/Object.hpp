#pragma once
/// Base of everything that lives in a world (game objects and components), and the handles that
/// refer to them. A handle never dangles: once its target is destroyed it reads as empty.

#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

/// Shared between an object and every handle to it; the object clears it when it is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True once the object has been asked to be destroyed (it still runs until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

  protected:
    Object();

  private:
    friend class World;
    std::shared_ptr<ObjectLife> life_;
    bool destroyRequested_ = false;
};

/// A weak, typed reference to an object. Empty when default-made or once the target is destroyed.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
    Handle(T* target) {        // NOLINT(google-explicit-constructor): handles come from raw targets a lot
        if (target != nullptr) {
            life_ = static_cast<const Object*>(target)->Life();
            ptr_ = target;
        }
    }
    Handle(T& target) : Handle(&target) {}  // NOLINT(google-explicit-constructor)

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(
        const Handle<U>& other)  // NOLINT(google-explicit-constructor)
        : life_(other.life_), ptr_(other.ptr_) {}

    /// The target, or nullptr when there is none or it has been destroyed.
    T* Get() const { return (life_ && life_->object != nullptr) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p != nullptr && "dereferenced an empty or destroyed handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// True when this handle once pointed at an object that has been destroyed since.
    bool IsDestroyed() const { return life_ && life_->object == nullptr; }
    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    /// Identity: two handles are equal when they were made from the same object (alive or not).
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return life_ == other.life_;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    template <class U>
    friend class Handle;
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

/// Dynamic cast of a handle; empty when the target is of another type or gone.
template <class To, class From>
Handle<To> HandleCast(const Handle<From>& from) {
    return Handle<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace engine
