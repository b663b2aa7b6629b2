// Handle calls: each resolves its tween in the store (if both still exist) and forwards.
#include "engine/tween/TweenHandle.hpp"

#include "TweenStore.hpp"

#include "engine/log/Log.hpp"

#include <cmath>

namespace engine::tween {

using detail::Node;
using detail::TweenStore;

namespace {

// The shared_ptr keeps the store, and with it the pool that node points into, for as long as this
// object lives.
struct Resolved {
    std::shared_ptr<TweenStore> store;
    Node* node = nullptr;
};

// The node stays null in two cases: the store is gone, or the tween has ended and its generation
// no longer matches.
Resolved Resolve(const detail::NodeRef& ref) {
    Resolved r{ref.store.lock()};
    if (r.store) r.node = r.store->Resolve(ref);
    return r;
}

/// The top-level tween to control, or nullptr (with a warning for a tween inside a sequence).
Node* Controllable(const Resolved& r, const char* method) {
    // An ended tween is a normal state for a handle, so this case gives no warning.
    if (r.node == nullptr) return nullptr;
    // Update reads paused and timeScale from top-level tweens only, so setting them on a nested
    // one would do nothing. Finish would also count activeRoots_ down a second time, after Insert
    // already did.
    if (r.node->parent != detail::kNoNode) {
        log::Warning("Tween", method,
                     "a tween inside a sequence is controlled through its sequence; ignored");
        return nullptr;
    }
    return r.node;
}

/// The node when its timing may still change, else nullptr with a warning.
Node* Editable(const Resolved& r, const char* method) {
    if (r.node == nullptr) return nullptr;
    // A sequence computes its duration from the child's Span when the child is added. A later
    // change to the child's delay or loops would leave that duration wrong.
    if (!r.node->TimingOpen()) {
        log::Warning("Tween", method, "timing is fixed once a tween has run or joined a sequence; ignored");
        return nullptr;
    }
    return r.node;
}

// Negative, infinite and NaN times all become 0, so one bad argument cannot spoil the sums of a
// timeline.
double Seconds(float value, const char* method, const char* what) {
    if (std::isfinite(value) && value >= 0.0f) return value;
    log::Warning("Tween", method, "{} = {} is not a time of 0 or more; 0 is used", what, value);
    return 0.0;
}

}  // namespace

// --- Queries and controls ------------------------------------------------------------------------

bool TweenRef::IsActive() const {
    return Resolve(ref_).node != nullptr;
}

bool TweenRef::IsPlaying() const {
    const Resolved r = Resolve(ref_);
    // A nested tween follows its outermost sequence, so that one's flag decides. A tween still
    // waiting in its delay counts as playing.
    return r.node != nullptr && !r.store->RootOf(*r.node).paused;
}

bool TweenRef::IsSequence() const {
    const Resolved r = Resolve(ref_);
    return r.node != nullptr && r.node->kind == detail::NodeKind::Sequence;
}

// With complete set, the tween first goes to its end and fires its Complete callback, then the
// Kill callback. The local r holds the store while these callbacks run.
bool TweenRef::Kill(bool complete) const {
    const Resolved r = Resolve(ref_);
    Node* node = Controllable(r, "Kill");
    return node != nullptr && r.store->Kill(*node, complete);
}

// Called from one of the tween's own callbacks while it advances, this returns true at once, and
// the tween finishes after the current step.
bool TweenRef::Complete() const {
    const Resolved r = Resolve(ref_);
    Node* node = Controllable(r, "Complete");
    return node != nullptr && r.store->Complete(*node);
}

bool TweenRef::Pause() const {
    const Resolved r = Resolve(ref_);
    Node* node = Controllable(r, "Pause");
    if (node != nullptr) node->paused = true;
    return node != nullptr;
}

bool TweenRef::Play() const {
    const Resolved r = Resolve(ref_);
    Node* node = Controllable(r, "Play");
    if (node != nullptr) node->paused = false;
    return node != nullptr;
}

float TweenRef::Duration(bool includeLoops) const {
    const Resolved r = Resolve(ref_);
    if (r.node == nullptr) return 0.0f;
    if (!includeLoops) return static_cast<float>(r.node->duration);
    // Span includes the delay, which is taken off again: a delay of 0.5 and 3 loops of 2 s give
    // 6.5 - 0.5 = 6. An endless tween gives infinity.
    return static_cast<float>(r.node->Span() - r.node->delay);
}

float TweenRef::Elapsed() const {
    const Resolved r = Resolve(ref_);
    // Position counts the delay too, so the difference is negative until the delay is over and is
    // held at 0. Earlier loops are included: position 5 with a delay of 1 gives 4, even if a loop
    // lasts 2 s.
    return r.node == nullptr ? 0.0f : static_cast<float>(std::max(0.0, r.node->position - r.node->delay));
}

int TweenRef::CompletedLoops() const {
    const Resolved r = Resolve(ref_);
    if (r.node == nullptr) return 0;
    return static_cast<int>(TweenStore::LoopsDone(*r.node, std::max(0.0, r.node->position - r.node->delay)));
}

// --- Settings ------------------------------------------------------------------------------------

void TweenRef::ApplyDelay(float seconds) const {
    if (Node* node = Editable(Resolve(ref_), "SetDelay")) node->delay = Seconds(seconds, "SetDelay", "delay");
}

void TweenRef::ApplyLoops(int count, LoopType type) const {
    Node* node = Editable(Resolve(ref_), "SetLoops");
    if (node == nullptr) return;
    // Endless() accepts any negative count, so -1 is the one negative value let through; 0 and -2
    // become 1.
    if (count != -1 && count < 1) {
        log::Warning("Tween", "SetLoops", "count = {} is neither -1 (endless) nor 1 or more; 1 is used",
                     count);
        count = 1;
    }
    node->loops = count;
    node->loopType = type;
}

// The curve has no part in Span, so it may change while the tween runs or sits in a sequence,
// unlike delay and loops.
void TweenRef::ApplyEase(const EaseCurve& curve) const {
    if (Node* node = Resolve(ref_).node) node->ease = curve;
}

void TweenRef::ApplyUnscaledTime(bool unscaled) const {
    if (Node* node = Controllable(Resolve(ref_), "SetUnscaledTime")) node->unscaled = unscaled;
}

void TweenRef::ApplyTimeScale(float scale) const {
    Node* node = Controllable(Resolve(ref_), "SetTimeScale");
    if (node == nullptr) return;
    // A scale of 0 is accepted and holds the tween, since Update skips a step of 0.
    if (!std::isfinite(scale) || scale < 0.0f) {
        log::Warning("Tween", "SetTimeScale", "scale = {} is not 0 or more; 1 is used", scale);
        scale = 1.0f;
    }
    node->timeScale = scale;
}

void TweenRef::ApplyTarget(const void* target) const {
    if (Node* node = Resolve(ref_).node) node->target = target;
}

void TweenRef::ApplyId(TweenId id) const {
    if (Node* node = Resolve(ref_).node) node->id = id;
}

void TweenRef::ApplyLink(const Object& object) const {
    const Resolved r = Resolve(ref_);
    if (r.node != nullptr) r.store->SetLink(*r.node, object);
}

void TweenRef::ApplyCallback(detail::CallbackSlot slot, TweenCallback callback) const {
    const Resolved r = Resolve(ref_);
    if (r.node != nullptr) r.store->SetCallback(*r.node, slot, std::move(callback));
}

// --- Value tweens --------------------------------------------------------------------------------

void TweenHandle::ApplyFrom(ValueKind kind, const Lanes& start) const {
    Node* node = Editable(Resolve(ref_), "From");
    if (node == nullptr) return;
    // Lanes do not record their type, so the kind must be compared here. Otherwise a vec3 start
    // would be taken by a float tween, which reads the first lane only.
    if (node->kind != detail::NodeKind::Value || node->valueKind != kind) {
        log::Warning("Tween", "From", "the start value's type does not match the tween; ignored");
        return;
    }
    node->startValue = start;
    node->hasFrom = true;
}

// On a sequence the call is dropped without a warning; a tween that has run or is nested gets the
// warning from Editable.
TweenHandle& TweenHandle::SetRelative(bool relative) {
    Node* node = Editable(Resolve(ref_), "SetRelative");
    if (node != nullptr && node->kind == detail::NodeKind::Value) node->relative = relative;
    return *this;
}

// --- Sequences -----------------------------------------------------------------------------------

namespace {
// When Editable refuses, it has already warned or the tween is gone, so a null node passes through
// without a second message.
Node* EditableSequence(const Resolved& r, const char* method) {
    Node* node = Editable(r, method);
    if (node != nullptr && node->kind != detail::NodeKind::Sequence) {
        log::Warning("Tween", method, "the handle is not a sequence; ignored");
        return nullptr;
    }
    return node;
}
}  // namespace

// The new tween starts at the current end, with its own delay counted after that. In a 2 s
// sequence, a tween with a delay of 0.5 and a duration of 1 starts at 2 and moves the end to 3.5.
SequenceHandle& SequenceHandle::Append(const TweenRef& tween) {
    const Resolved r = Resolve(ref_);
    if (Node* seq = EditableSequence(r, "Append"))
        r.store->Insert(*seq, seq->duration, tween.Ref(), "Append");
    return *this;
}

// Starts the tween together with the one added last, whichever of Append, Join or Insert added it.
// Callbacks and AppendInterval do not move this point.
SequenceHandle& SequenceHandle::Join(const TweenRef& tween) {
    const Resolved r = Resolve(ref_);
    if (Node* seq = EditableSequence(r, "Join")) r.store->Insert(*seq, seq->lastStart, tween.Ref(), "Join");
    return *this;
}

// A time past the end is allowed: it leaves a gap and lengthens the sequence.
SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenRef& tween) {
    const Resolved r = Resolve(ref_);
    if (Node* seq = EditableSequence(r, "Insert"))
        r.store->Insert(*seq, Seconds(atSeconds, "Insert", "time"), tween.Ref(), "Insert");
    return *this;
}

// A pause is only extra duration, with no timeline entry: after 2 s of content, an interval of 1
// makes the next Append start at 3.
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Node* seq = EditableSequence(Resolve(ref_), "AppendInterval"))
        seq->duration += Seconds(seconds, "AppendInterval", "interval");
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    const Resolved r = Resolve(ref_);
    if (Node* seq = EditableSequence(r, "PrependInterval"))
        r.store->PrependInterval(*seq, Seconds(seconds, "PrependInterval", "interval"));
    return *this;
}

// A callback takes no time, so a tween appended next starts at the same moment but is placed after
// it.
SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
    const Resolved r = Resolve(ref_);
    if (Node* seq = EditableSequence(r, "AppendCallback"))
        r.store->InsertCallback(*seq, seq->duration, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, TweenCallback callback) {
    const Resolved r = Resolve(ref_);
    if (Node* seq = EditableSequence(r, "InsertCallback"))
        r.store->InsertCallback(*seq, Seconds(atSeconds, "InsertCallback", "time"), std::move(callback));
    return *this;
}

}  // namespace engine::tween
