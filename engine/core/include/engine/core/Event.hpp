#pragma once
/// A typed multicast callback list. Handlers are added and removed by identity (object + method, or
/// an owner key for function handlers); `Resubscribe` (remove, then add) always leaves a handler in
/// once.
/// Adding and removing replace an immutable list by compare-and-swap (no locks, any thread);
/// raising works on a snapshot, so handlers may add or remove handlers (theirs or others') while
/// the event is being raised.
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
    /// Takes out the most recently added `(object, Method)`, if any, and adds it at the end, in one
    /// step: re-subscribing never leaves the handler out, and never in twice.
    template <auto Method, class T>
    void Resubscribe(T* object) {
        Handler h = MakeMember<Method>(object);
        Replace([&](const Block* current) {
            // Owned by the slot once swapped in; Replace deletes it otherwise.
            // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
            auto* next = new Block{current != nullptr ? current->handlers : std::vector<Handler>{}, nullptr};
            auto& list = next->handlers;
            for (std::size_t i = list.size(); i-- > 0;) {
                if (list[i].target == h.target && list[i].thunk == h.thunk && list[i].key == nullptr) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
            list.push_back(h);
            return next;
        });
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
        ReadGuard guard(*this);
        const Block* block = current_.load();
        if (block == nullptr) return;
        for (const Handler& h : block->handlers) {
            if (h.life && h.life->object == nullptr) continue;
            h.thunk(h, args...);
        }
    }

    std::size_t Count() const {
        ReadGuard guard(*this);
        const Block* block = current_.load();
        return block != nullptr ? block->handlers.size() : 0;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        Replace([](const Block*) { return static_cast<Block*>(nullptr); });
    }

    // The blocks are owned by the atomic slot and the retired chain; raw pointers are what the
    // compare-and-swap works on.
    // NOLINTBEGIN(cppcoreguidelines-owning-memory)
    ~Event() {
        delete current_.load();
        FreeChain(retired_.exchange(nullptr));
    }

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
    // An immutable list of handlers. A replaced list is retired and freed once no raise is
    // reading any list (a reader count of zero seen after the retired lists were taken).
    struct Block {
        std::vector<Handler> handlers;
        Block* nextRetired = nullptr;
    };
    struct ReadGuard {
        explicit ReadGuard(const Event& e) : event(e) { event.readers_.fetch_add(1); }
        ~ReadGuard() {
            if (event.readers_.fetch_sub(1) == 1) event.Reclaim();
        }
        ReadGuard(const ReadGuard&) = delete;
        ReadGuard& operator=(const ReadGuard&) = delete;
        const Event& event;
    };

    template <auto Method, class T>
    static void MemberThunk(const Handler& h, Args... args) {
        (static_cast<T*>(h.target)->*Method)(args...);
    }
    static void FunctionThunk(const Handler& h, Args... args) { (*h.fn)(args...); }

    template <auto Method, class T>
    static Handler MakeMember(T* object) {
        Handler h;
        h.target = static_cast<void*>(object);
        h.thunk = &MemberThunk<Method, T>;
        if constexpr (std::is_base_of_v<Object, T>) h.life = static_cast<const Object*>(object)->Life();
        return h;
    }

    /// Swaps in `make(current)` by compare-and-swap; `make` returns a new block (or nullptr for an
    /// empty list) or `current` itself to change nothing.
    template <class Make>
    void Replace(Make&& make) {
        ReadGuard guard(*this);  // keeps `current` alive while the next list is built from it
        Block* current = current_.load();
        for (;;) {
            Block* next = make(current);
            if (next == current) return;
            if (current_.compare_exchange_weak(current, next)) {
                Retire(current);
                return;
            }
            delete next;
        }
    }

    void Insert(Handler h) {
        Replace([&](const Block* current) {
            auto* next = new Block{current != nullptr ? current->handlers : std::vector<Handler>{}, nullptr};
            next->handlers.push_back(h);
            return next;
        });
    }

    void Erase(const void* target, Thunk thunk, const void* key) {
        Replace([&](Block* current) -> Block* {
            if (current == nullptr) return current;
            const auto& list = current->handlers;
            for (std::size_t i = list.size(); i-- > 0;) {
                const Handler& h = list[i];
                if (h.target != target || h.thunk != thunk || h.key != key) continue;
                if (list.size() == 1) return nullptr;
                auto* next = new Block{list, nullptr};
                next->handlers.erase(next->handlers.begin() + static_cast<std::ptrdiff_t>(i));
                return next;
            }
            return current;  // not subscribed: nothing changes
        });
    }

    void Retire(Block* block) const {
        if (block == nullptr) return;
        block->nextRetired = retired_.load();
        while (!retired_.compare_exchange_weak(block->nextRetired, block)) {
        }
    }

    void Reclaim() const {
        Block* chain = retired_.exchange(nullptr);
        if (chain == nullptr) return;
        if (readers_.load() == 0) {
            FreeChain(chain);
            return;
        }
        // Someone is reading: hand the chain back for the last reader to free.
        Block* tail = chain;
        while (tail->nextRetired != nullptr) tail = tail->nextRetired;
        tail->nextRetired = retired_.load();
        while (!retired_.compare_exchange_weak(tail->nextRetired, chain)) {
        }
        if (readers_.load() == 0) Reclaim();
    }

    static void FreeChain(Block* chain) {
        while (chain != nullptr) {
            Block* next = chain->nextRetired;
            delete chain;
            chain = next;
        }
    }

    // NOLINTEND(cppcoreguidelines-owning-memory)

    std::atomic<Block*> current_{nullptr};
    mutable std::atomic<Block*> retired_{nullptr};
    mutable std::atomic<int> readers_{0};
};

}  // namespace engine
