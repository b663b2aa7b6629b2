#pragma once
/// One value per type, owned by a world: where static code such as the game's singletons keeps
/// its per-world state, so two worlds in one process never see each other's. Main thread only.

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class TypeSlots {
  public:
    TypeSlots() = default;
    TypeSlots(const TypeSlots&) = delete;
    TypeSlots& operator=(const TypeSlots&) = delete;
    ~TypeSlots() { Clear(); }

    /// The value for T, made by T's default constructor on first use. The reference stays valid
    /// until Clear.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        auto holder = std::make_unique<Holder<T>>();
        T& value = holder->value;
        slots_.push_back(Slot{std::type_index(typeid(T)), std::move(holder)});
        return value;
    }
    /// The value for T, or nullptr when none was made yet.
    template <class T>
    T* Find() {
        const std::type_index key(typeid(T));
        for (const Slot& slot : slots_)
            if (slot.key == key) return &static_cast<Holder<T>&>(*slot.value).value;
        return nullptr;
    }

    /// Destroys the values, newest first. A value's destructor may still reach Get; what it makes
    /// is destroyed too.
    void Clear() {
        while (!slots_.empty()) {
            std::unique_ptr<Base> last = std::move(slots_.back().value);
            slots_.pop_back();
            last.reset();
        }
    }

  private:
    struct Base {
        Base() = default;
        Base(const Base&) = delete;
        Base& operator=(const Base&) = delete;
        virtual ~Base() = default;
    };
    template <class T>
    struct Holder final : Base {
        T value{};
    };
    struct Slot {
        std::type_index key;
        std::unique_ptr<Base> value;
    };
    std::vector<Slot> slots_;  // few entries; a linear search beats hashing here
};

}  // namespace engine
