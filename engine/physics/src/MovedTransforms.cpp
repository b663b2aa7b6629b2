/*
 * Keeps one entry per watched transform, shared by the body and the colliders that mirror it. The
 * transform remembers this watcher and its slot number, so its entry is found without a search and
 * must keep its index while watched. Watch finds or creates the entry; Unwatch removes one link,
 * and the entry is freed for reuse when none remain.
 */
#include "MovedTransforms.hpp"

#include <algorithm>

namespace engine::detail {

MovedTransforms::~MovedTransforms() {
    // Transforms still watched must forget this object, or their next move would call into a
    // destroyed watcher.
    for (Entry& entry : entries_)
        if (entry.transform != nullptr) entry.transform->SetWatcher(nullptr);
}

// The reference is good only until another entry is added, since growing entries_ may move them
// all.
MovedTransforms::Entry& MovedTransforms::EntryOf(Transform& transform) {
    if (transform.Watcher() == this) return entries_[transform.WatchSlot()];
    std::uint32_t slot = 0;
    if (!freeEntries_.empty()) {
        slot = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[slot];
    entry.transform = &transform;
    transform.SetWatcher(this, slot);
    return entry;
}

void MovedTransforms::Release(Transform& transform, Entry& entry) {
    if (entry.body != nullptr || !entry.colliders.empty()) return;
    transform.SetWatcher(nullptr);
    entry.transform = nullptr;
    // A queued slot stays in the move list; draining an empty entry does nothing, and a new user of
    // the slot queues it again only once the drain has cleared the flag.
    freeEntries_.push_back(static_cast<std::uint32_t>(&entry - entries_.data()));
}

void MovedTransforms::Watch(Transform& transform, BodyState& body) {
    EntryOf(transform).body = &body;
}

void MovedTransforms::Unwatch(Transform& transform, const BodyState& body) {
    if (transform.Watcher() != this) return;
    Entry& entry = entries_[transform.WatchSlot()];
    // Watch overwrites the body link, so a body that was replaced must not clear its successor's.
    if (entry.body == &body) entry.body = nullptr;
    Release(transform, entry);
}

void MovedTransforms::Watch(Transform& transform, ColliderState& collider) {
    EntryOf(transform).colliders.push_back(&collider);
}

void MovedTransforms::Unwatch(Transform& transform, const ColliderState& collider) {
    if (transform.Watcher() != this) return;
    Entry& entry = entries_[transform.WatchSlot()];
    auto& list = entry.colliders;
    list.erase(std::remove(list.begin(), list.end(), &collider), list.end());
    Release(transform, entry);
}

}  // namespace engine::detail
