// Pool, lifetime and the per-frame pass of the tween store. The timeline itself is in
// TweenTimeline.cpp, sequence building in TweenSequence.cpp.
#include "TweenStore.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {

namespace {
// A tween whose end lies within this much of the frame's end counts as finished in this frame,
// so frame times that do not add up exactly in binary still end a tween on the expected frame.
constexpr double kEndTolerance = 1e-6;
}  // namespace

// --- Pool ----------------------------------------------------------------------------------------

void TweenStore::Grow() {
    // The pool grows by whole chunks and does not move existing nodes, so a Node pointer or
    // reference held across a callback stays valid when that callback creates tweens.
    const auto first = static_cast<std::uint32_t>(chunks_.size() * kChunkSize);
    chunks_.push_back(std::make_unique<Node[]>(kChunkSize));
    const std::size_t capacity = chunks_.size() * kChunkSize;
    // Every list below holds at most one entry per slot, so with this room the frame never allocates.
    free_.reserve(capacity);
    roots_.reserve(capacity);
    completions_.reserve(capacity);
    pendingRelease_.reserve(capacity);
    // Counts down so that the lowest index ends up last in free_ and is handed out first.
    for (std::uint32_t i = kChunkSize; i-- > 0;) {
        At(first + i).self = first + i;
        free_.push_back(first + i);
    }
}

std::uint32_t TweenStore::Allocate(NodeKind kind) {
    if (free_.empty()) Grow();
    const std::uint32_t index = free_.back();
    free_.pop_back();
    Node& node = At(index);
    node.alive = true;
    node.kind = kind;
    node.serial = nextSerial_++;
    // A sequence starts out linear so that the default ease does not bend the time of the tweens
    // inside it.
    node.ease = kind == NodeKind::Sequence ? EaseCurve{Ease::Linear} : defaultEase;
    roots_.push_back({index, node.generation});
    ++activeRoots_;
    return index;
}

NodeRef TweenStore::NewValue(ValueKind kind, std::function<Lanes()> getter,
                             std::function<void(const Lanes&)> setter, const Lanes& end, double duration,
                             const void* target) {
    const std::uint32_t index = Allocate(NodeKind::Value);
    Node& node = At(index);
    node.valueKind = kind;
    node.getter = std::move(getter);
    node.setter = std::move(setter);
    node.endValue = end;
    node.duration = duration;
    node.target = target;
    // The handle gets a weak reference, so it does not keep the store alive.
    return {weak_from_this(), index, node.generation};
}

NodeRef TweenStore::NewSequence() {
    const std::uint32_t index = Allocate(NodeKind::Sequence);
    return {weak_from_this(), index, At(index).generation};
}

// An index outside the pool, such as kNoNode, gives nullptr. A tween made in a slot at generation
// 1 raises it to 2 when it ends, so its old handles stop matching even after the slot is reused.
Node* TweenStore::Resolve(std::uint32_t index, std::uint32_t generation) {
    if (index >= chunks_.size() * kChunkSize) return nullptr;
    Node& node = At(index);
    return node.alive && node.generation == generation ? &node : nullptr;
}

Node& TweenStore::RootOf(Node& node) {
    Node* n = &node;
    while (n->parent != kNoNode) n = &At(n->parent);
    return *n;
}

// --- Ending tweens -------------------------------------------------------------------------------

void TweenStore::EndTree(Node& node) {
    // Only marks the tree as ended. Callbacks and captures stay in place until Release, since
    // Finish still has to call the root's, and one of them may be running right now.
    node.alive = false;
    ++node.generation;  // every handle to this tween now reads as inactive
    for (const TimelineEntry& entry : node.timeline)
        if (entry.node != kNoNode) EndTree(At(entry.node));
}

// The tree is ended before the callbacks fire, so they see the tween as inactive, and killing it
// again through a handle does nothing. Only the root's callbacks fire here, Complete before Kill;
// those of nested tweens do not.
void TweenStore::Finish(Node& root, bool completed) {
    if (!root.alive) return;
    Operation op(*this);
    EndTree(root);
    --activeRoots_;
    rootsDirty_ = true;
    pendingRelease_.push_back(root.self);
    if (completed) FireNow(root, CallbackSlot::Complete);
    FireNow(root, CallbackSlot::Kill);
}

void TweenStore::Release(std::uint32_t index) {
    Node& node = At(index);
    // The children go first because their indices are known only from this timeline, which is
    // cleared below.
    for (const TimelineEntry& entry : node.timeline)
        if (entry.node != kNoNode) Release(entry.node);
    // A fresh slot keeps only its generation and the timeline's room.
    Node fresh;
    fresh.generation = node.generation;
    fresh.self = index;
    fresh.timeline = std::move(node.timeline);
    fresh.timeline.clear();
    node = std::move(fresh);  // destroys the ended tween's callbacks and captures
    // Comes last: the assignment above can run destructors of captures, and if one of them creates
    // a tween it must not be given this half-reset slot.
    free_.push_back(index);
}

void TweenStore::Flush() {
    // Destructors run by Release can lead back here. The outer call then carries on with the work,
    // including entries added meanwhile.
    if (flushing_) return;
    flushing_ = true;
    ++depth_;  // destructors of captures may call back into the store
    // Reads the size again on each turn, since a destructor may end further tweens and append to
    // this list.
    for (std::size_t i = 0; i < pendingRelease_.size(); ++i) Release(pendingRelease_[i]);
    pendingRelease_.clear();
    if (rootsDirty_) {
        // Drops tweens that have ended and those that moved into a sequence. The rest keep their
        // order.
        std::erase_if(roots_, [this](const RootEntry& e) {
            const Node* node = Resolve(e.index, e.generation);
            return node == nullptr || node->parent != kNoNode;
        });
        rootsDirty_ = false;
    }
    --depth_;
    flushing_ = false;
}

bool TweenStore::Kill(Node& root, bool complete) {
    if (complete) return Complete(root);
    Operation op(*this);
    Finish(root, false);
    return true;
}

bool TweenStore::Complete(Node& root) {
    Operation op(*this);
    if (root.busy) {  // asked from one of its own callbacks: finish once the current step is done
        root.completeRequested = true;
        return true;
    }
    double end = root.Span();
    if (root.Endless()) {  // the end of the loop it is in
        const double elapsed = std::max(0.0, root.position - root.delay);
        // Rounds up to the end of the current loop: with a delay of 1, a duration of 2 and
        // position 6, 5 / 2 = 2.5 becomes 3 loops and the end is 7. The small subtraction keeps a
        // position on a loop boundary, or a rounding error past it, from running one more loop.
        const double loops = root.started ? std::max(1.0, std::ceil(elapsed / root.duration - 1e-9)) : 1.0;
        end = root.delay + loops * root.duration;
    }
    const Pass pass{&root, root.generation, false};
    // While this is set, a Complete call from a callback takes the early return above instead of
    // starting a second Advance.
    root.busy = true;
    Advance(root, end, pass);
    root.busy = false;
    root.completeRequested = false;
    // A callback may have killed the tween during Advance, in which case it is already finished.
    if (Alive(pass)) Finish(root, true);
    return true;
}

// A sequence matches when any tween inside it does, at any depth, so killing by a nested tween's
// target or id ends the whole sequence.
bool TweenStore::Matches(const Node& node, const Match& match) {
    if (match.by == Match::By::All) return true;
    if (match.by == Match::By::Target ? node.target == match.target : node.id == match.id) return true;
    for (const TimelineEntry& entry : node.timeline)
        if (entry.node != kNoNode && Matches(At(entry.node), match)) return true;
    return false;
}

int TweenStore::KillMatching(const Match& match, bool complete) {
    Operation op(*this);
    int count = 0;
    // The count is fixed beforehand, so tweens created by callbacks during the kill are spared.
    // The entry is copied because such an addition may change the list.
    for (std::size_t i = 0, n = roots_.size(); i < n; ++i) {
        const RootEntry entry = roots_[i];
        Node* node = Resolve(entry.index, entry.generation);
        if (node == nullptr || node->parent != kNoNode || !Matches(*node, match)) continue;
        Kill(*node, complete);
        // Counts top-level tweens: a sequence is one, however many tweens it holds.
        ++count;
    }
    return count;
}

// --- Callbacks and links -------------------------------------------------------------------------

void TweenStore::FireNow(Node& node, CallbackSlot slot) {
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(slot));
    TweenCallback& callback = node.callbacks[static_cast<std::size_t>(slot)];
    // The bit stops a callback from starting itself again, for example by a call that triggers the
    // same event. Other slots of the tween may still fire.
    if (!callback || (node.runningCallbacks & bit) != 0) return;
    node.runningCallbacks |= bit;
    callback();
    // Writes to the node after the callback, which may have ended the tween. The slot must
    // therefore not be released while a callback runs; Finish only queues it for Flush.
    node.runningCallbacks &= static_cast<std::uint8_t>(~bit);
}

void TweenStore::Fire(Node& node, CallbackSlot slot, const Pass& pass) {
    if (!pass.silent) FireNow(node, slot);
}

bool TweenStore::SetCallback(Node& node, CallbackSlot slot, TweenCallback callback) {
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(slot));
    // Assigning to the slot would destroy the callable, with its captures, in the middle of its
    // own call.
    if ((node.runningCallbacks & bit) != 0) {
        log::Warning("Tween", "SetCallback", "a callback cannot replace itself while it runs; ignored");
        return false;
    }
    node.callbacks[static_cast<std::size_t>(slot)] = std::move(callback);
    return true;
}

void TweenStore::SetLink(Node& node, const Object& object) {
    node.link = object.Life();
    // Marks all enclosing sequences, as LinkBroken looks inside a sequence only when this flag is
    // set.
    for (Node* n = &node; n->parent != kNoNode;) {
        n = &At(n->parent);
        n->subtreeHasLinks = true;
    }
}

// One broken link anywhere in a sequence counts for all of it. Without the flag the timeline is
// not searched, which spares this walk each frame.
bool TweenStore::LinkBroken(const Node& node) {
    if (node.link && node.link->object == nullptr) return true;
    if (!node.subtreeHasLinks) return false;
    for (const TimelineEntry& entry : node.timeline)
        if (entry.node != kNoNode && LinkBroken(At(entry.node))) return true;
    return false;
}

// --- Frame ---------------------------------------------------------------------------------------

void TweenStore::Update(double scaledDeltaTime, double unscaledDeltaTime) {
    if (updating_) {
        log::Error("Tween", "Update", "the tween update was re-entered from a callback; ignored");
        return;
    }
    Operation op(*this);
    updating_ = true;
    completions_.clear();
    // Tweens made by callbacks during this pass join from the next frame on.
    for (std::size_t i = 0, n = roots_.size(); i < n; ++i) {
        const RootEntry entry = roots_[i];
        Node* node = Resolve(entry.index, entry.generation);
        if (node == nullptr || node->parent != kNoNode) continue;
        // Checked before the pause and before Advance, so a paused tween ends too, and no getter
        // or setter is called for an object that is gone.
        if (LinkBroken(*node)) {
            Finish(*node, false);
            continue;
        }
        if (node->paused) continue;
        const double step = (node->unscaled ? unscaledDeltaTime : scaledDeltaTime) * node->timeScale;
        if (!(step > 0.0)) continue;  // a stopped clock holds the tween, even one not started yet
        const double span = node->Span();
        const double before = node->position;
        double target = before + step;
        // Also cuts off any overshoot: with a span of 1, both 0.9999999 and 1.3 become 1. An
        // endless tween has an infinite span and is not cut.
        if (target > span - kEndTolerance) target = span;
        const Pass pass{node, entry.generation, false};
        node->busy = true;
        Advance(*node, target, pass);
        node->busy = false;
        if (!Alive(pass)) continue;
        // A callback asked for completion during Advance. It could not be done then and is carried
        // out now that busy is cleared.
        if (node->completeRequested) {
            Complete(*node);
        } else if (node->atEnd) {
            // Only notes the end, so that callbacks can fire in time order below. The first number
            // is the part of the step used: from 0.9 to a span of 1 with a step of 0.2 gives 0.5.
            // Equal shares are ordered by creation.
            completions_.push_back({(span - before) / step, node->serial, entry.index, entry.generation});
        }
    }
    // Completion callbacks in the order the tweens reached their ends within the frame.
    std::sort(completions_.begin(), completions_.end(), [](const Completion& x, const Completion& y) {
        return x.frameShare != y.frameShare ? x.frameShare < y.frameShare : x.serial < y.serial;
    });
    for (std::size_t i = 0; i < completions_.size(); ++i) {
        const Completion c = completions_[i];
        // Looked up again because the callback of an earlier completion may have killed this
        // tween.
        if (Node* node = Resolve(c.index, c.generation)) Finish(*node, true);
    }
    completions_.clear();
    updating_ = false;
}

std::int64_t TweenStore::LoopsDone(const Node& node, double elapsed) {
    // Without a duration there is no loop to divide by, so the tween counts as one loop as soon as
    // it has started.
    if (node.duration <= 0.0) return node.started ? 1 : 0;
    if (!(elapsed > 0.0)) return 0;
    const LoopPos at = LocateForward(node, elapsed);
    // A time at the very end of a loop counts that loop as done: loop 1 at pos 2 of a 2 s tween
    // gives 2.
    return at.pos >= node.duration ? at.loop + 1 : at.loop;
}

}  // namespace engine::tween::detail
