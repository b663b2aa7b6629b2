#pragma once
// The transforms the physics scene mirrors, and which of them moved since it last looked: each
// mirrored transform tells its entry when it (or an ancestor) is written, so bringing moves in
// costs what moved, not what exists.

#include "engine/core/Transform.hpp"
#include "engine/core/TransformWatcher.hpp"

#include <cstdint>
#include <vector>

namespace engine::detail {

struct BodyState;
struct ColliderState;

// Final, and never destroyed through the watcher interface.
class MovedTransforms final : public TransformWatcher {  // NOLINT(cppcoreguidelines-virtual-class-destructor)
  public:
    struct Entry {
        Transform* transform = nullptr;  // nullptr: a free entry
        BodyState* body = nullptr;
        std::vector<ColliderState*> colliders;  // kept sized when freed, for the next user
        bool queued = false;
    };

    MovedTransforms() = default;
    ~MovedTransforms();
    MovedTransforms(const MovedTransforms&) = delete;
    MovedTransforms& operator=(const MovedTransforms&) = delete;

    void Watch(Transform& transform, BodyState& body);
    void Unwatch(Transform& transform, const BodyState& body);
    void Watch(Transform& transform, ColliderState& collider);
    void Unwatch(Transform& transform, const ColliderState& collider);

    void OnTransformMoved(std::uint32_t slot) override {
        Entry& entry = entries_[slot];
        if (entry.queued) return;
        entry.queued = true;
        moved_.push_back(slot);
    }

    bool Empty() const { return moved_.empty(); }
    /// Hands every moved entry's body to `body`, then every moved entry's colliders to `collider`,
    /// and forgets the moves. The calls may not move transforms.
    template <class OnBody, class OnCollider>
    void Drain(OnBody&& body, OnCollider&& collider) {
        for (const std::uint32_t slot : moved_)
            if (BodyState* b = entries_[slot].body) body(*b);
        for (const std::uint32_t slot : moved_) {
            Entry& entry = entries_[slot];
            for (std::size_t i = 0; i < entry.colliders.size(); ++i) collider(*entry.colliders[i]);
            entry.queued = false;
        }
        moved_.clear();
    }

  private:
    Entry& EntryOf(Transform& transform);
    void Release(Transform& transform, Entry& entry);

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeEntries_;
    std::vector<std::uint32_t> moved_;
};

}  // namespace engine::detail
