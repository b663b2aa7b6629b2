// Building a sequence's timeline. Entries stay sorted by start time so that a frame passes them
// in time order; entries with the same start keep the order they were added in.
#include "TweenStore.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>

namespace engine::tween::detail {

namespace {

// upper_bound finds the first entry that starts strictly later, so an equal start goes behind the
// existing ones: 1 added to 0, 1, 1, 2 lands just before the 2.
void Place(Node& sequence, TimelineEntry entry) {
    auto& timeline = sequence.timeline;
    const auto at = std::upper_bound(timeline.begin(), timeline.end(), entry.start,
                                     [](double start, const TimelineEntry& e) { return start < e.start; });
    timeline.insert(at, std::move(entry));
}

}  // namespace

bool TweenStore::Insert(Node& sequence, double at, const NodeRef& childRef, const char* method) {
    // An index has meaning only in its own pool; in another store it could name an unrelated
    // tween.
    Node* child = childRef.store.lock().get() == this ? Resolve(childRef) : nullptr;
    if (child == nullptr) {
        log::Warning("Tween", method, "the tween is not active or belongs to another world; not added");
        return false;
    }
    // Longer cycles cannot arise through SequenceHandle either, because a sequence that already
    // has a parent is not editable.
    if (child == &sequence || child->parent != kNoNode) {
        log::Error("Tween", method, "a tween can be in one sequence only, and not in itself; not added");
        return false;
    }
    if (!child->TimingOpen()) {
        log::Error("Tween", method, "the tween has already started running; not added");
        return false;
    }
    // An infinite Span would make the sequence's duration infinite.
    if (child->Endless()) {
        log::Error("Tween", method, "an endless tween cannot go into a sequence; not added");
        return false;
    }
    at = std::max(0.0, at);
    Place(sequence, {at, child->self, {}});
    child->parent = sequence.self;
    --activeRoots_;
    // The old entry in roots_ stays until Flush, so loops over that list must skip nodes with a
    // parent.
    rootsDirty_ = true;  // the child leaves the top-level list
    // A child at 1 with a delay of 0.5 and two loops of 1 s ends at 3.5. A shorter child leaves
    // the duration as it is.
    sequence.duration = std::max(sequence.duration, at + child->Span());
    sequence.lastStart = at;
    if (child->link || child->subtreeHasLinks) sequence.subtreeHasLinks = true;
    return true;
}

void TweenStore::InsertCallback(Node& sequence, double at, TweenCallback callback) {
    at = std::max(0.0, at);
    Place(sequence, {at, kNoNode, std::move(callback)});
    sequence.duration = std::max(sequence.duration, at);
}

// Moving all entries by the same amount keeps them sorted.
void TweenStore::PrependInterval(Node& sequence, double seconds) {
    for (TimelineEntry& entry : sequence.timeline) entry.start += seconds;
    sequence.duration += seconds;
    sequence.lastStart += seconds;
}

}  // namespace engine::tween::detail
