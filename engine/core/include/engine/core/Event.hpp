#pragma once
/// A typed multicast callback list. Handlers are added and removed by identity (object + method, or
/// an owner key for function handlers), so "remove, then add" always leaves a handler in once.
/// Adding and removing replace an immutable list by compare-and-swap; raising works on a snapshot,
/// so handlers may add or remove handlers (theirs or others') while the event is being raised.
/// A handler whose object (an engine Object) has been destroyed is skipped.

#include "engine/core/Object.hpp"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds `(object->*Method)(args...)`. Use from inside the class: `onX.Add<&Foo::OnX>(this)`.
    template <auto Method, class T>
    void Add(T* object) {
        Insert(MakeMember<Method>(object));
    }
    /// Removes the most recently added handler `(object, Method)`; nothing when there is none.
    template <auto Method, class T>
    void Remove(T* object) {
        Erase(object, &MemberThunk<Method, T>, nullptr);
    }
    /// Adds a function handler identified by `owner` (Remove(owner) takes it out again).
    void Add(const void* owner, std::function<void(Args...)> fn) {
        Handler h;
        h.key = owner;
        h.thunk = &FunctionThunk;
        h.fn = std::make_shared<const std::function<void(Args...)>>(std::move(fn));
        Insert(std::move(h));
    }
    /// Removes the most recently added function handler of `owner`.
    void Remove(const void* owner) { Erase(nullptr, &FunctionThunk, owner); }

    /// Calls every handler present when the raise began, in the order they were added.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_.load(std::memory_order_acquire);
        if (!snapshot) return;
        for (const Handler& h : *snapshot) {
            if (h.life && h.life->object == nullptr) continue;
            h.thunk(h, args...);
        }
    }

    std::size_t Count() const {
        const auto snapshot = list_.load(std::memory_order_acquire);
        return snapshot ? snapshot->size() : 0;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() { list_.store(nullptr, std::memory_order_release); }

  private:
    struct Handler;
    using Thunk = void (*)(const Handler&, Args...);
    struct Handler {
        void* target = nullptr;
        const void* key = nullptr;
        Thunk thunk = nullptr;
        std::shared_ptr<const std::function<void(Args...)>> fn;
        std::shared_ptr<ObjectLife> life;
    };
    using List = std::vector<Handler>;

    template <auto Method, class T>
    static void MemberThunk(const Handler& h, Args... args) {
        (static_cast<T*>(h.target)->*Method)(args...);
    }
    static void FunctionThunk(const Handler& h, Args... args) { (*h.fn)(args...); }

    template <auto Method, class T>
    static Handler MakeMember(T* object) {
        Handler h;
        h.target = object;
        h.thunk = &MemberThunk<Method, T>;
        if constexpr (std::is_base_of_v<Object, T>) h.life = static_cast<const Object*>(object)->Life();
        return h;
    }

    void Insert(Handler h) {
        auto current = list_.load(std::memory_order_acquire);
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(h);
            std::shared_ptr<const List> replacement = std::move(next);
            if (list_.compare_exchange_weak(current, replacement, std::memory_order_acq_rel)) return;
        }
    }

    void Erase(const void* target, Thunk thunk, const void* key) {
        auto current = list_.load(std::memory_order_acquire);
        for (;;) {
            if (!current) return;
            std::size_t found = current->size();
            for (std::size_t i = current->size(); i-- > 0;) {
                const Handler& h = (*current)[i];
                if (h.target == target && h.thunk == thunk && h.key == key) {
                    found = i;
                    break;
                }
            }
            if (found == current->size()) return;
            std::shared_ptr<const List> replacement;
            if (current->size() > 1) {
                auto next = std::make_shared<List>(*current);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(found));
                replacement = std::move(next);
            }
            if (list_.compare_exchange_weak(current, replacement, std::memory_order_acq_rel)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace engine
