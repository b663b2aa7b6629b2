// How a tween moves along its time. A node's position counts from its placement (delay
// included); after the delay, time t runs over loops of `duration` seconds. A time on a loop
// boundary belongs to the loop that ends there when moving forward, and to the loop that starts
// there when moving backward (a parent yoyo sequence moves its children backward).
//
// A sequence passes the entries of its timeline between the old and the new position: forward in
// time order, backward in reverse order. A restarting loop first rewinds the timeline silently
// (values only, no callbacks), so each loop replays from the values the first one started with.
#include "TweenStore.hpp"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {

namespace {
// More loops than this in one frame (tiny durations) are skipped rather than played one by one.
constexpr std::int64_t kMaxLoopsPerStep = 256;

bool Reversed(const Node& node, std::int64_t loop) {
    return node.loopType == LoopType::Yoyo && loop % 2 == 1;
}
}  // namespace

TweenStore::LoopPos TweenStore::LocateForward(const Node& node, double t) {
    const double d = node.duration;
    if (!(t > 0.0) || d <= 0.0) return {0, 0.0};
    if (!node.Endless() && t >= d * node.loops) return {node.loops - 1, d};
    const auto loop = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(t / d)) - 1);
    return {loop, std::clamp(t - static_cast<double>(loop) * d, 0.0, d)};
}

TweenStore::LoopPos TweenStore::LocateBackward(const Node& node, double t) {
    const double d = node.duration;
    if (!(t > 0.0) || d <= 0.0) return {0, 0.0};
    if (!node.Endless() && t >= d * node.loops) return {node.loops - 1, d};
    const auto loop = static_cast<std::int64_t>(std::floor(t / d));
    return {loop, std::clamp(t - static_cast<double>(loop) * d, 0.0, d)};
}

void TweenStore::Advance(Node& node, double newPosition, const Pass& pass) {
    newPosition = std::clamp(newPosition, 0.0, node.Span());
    bool starting = false;
    double fromT = 0.0;
    if (!node.started) {
        node.position = newPosition;
        if (newPosition < node.delay) return;  // still waiting
        node.started = true;
        starting = true;
        if (node.kind == NodeKind::Value) CaptureStart(node);
        Fire(node, CallbackSlot::Start, pass);
        if (!Alive(pass)) return;
    } else {
        if (newPosition == node.position) return;
        fromT = std::max(0.0, node.position - node.delay);
        node.position = newPosition;
    }
    const double toT = std::max(0.0, newPosition - node.delay);
    if (node.kind == NodeKind::Value)
        ProgressValue(node, fromT, toT, starting, pass);
    else
        ProgressSequence(node, fromT, toT, starting, pass);
    if (!Alive(pass)) return;
    Fire(node, CallbackSlot::Update, pass);
    if (!Alive(pass)) return;

    const bool atEnd = !node.Endless() && newPosition >= node.Span();
    if (atEnd && !node.atEnd) {
        node.atEnd = true;
        // A top-level tween's completion is delivered by the caller, in frame order.
        if (node.parent != kNoNode) Fire(node, CallbackSlot::Complete, pass);
    } else if (!atEnd) {
        node.atEnd = false;
    }
}

// --- Value tweens --------------------------------------------------------------------------------

void TweenStore::CaptureStart(Node& node) {
    if (!node.hasFrom) node.startValue = node.getter ? node.getter() : Lanes(0.0);
    if (node.relative) {
        node.endValue += node.startValue;
        node.relative = false;
    }
    node.change = node.endValue - node.startValue;
}

void TweenStore::RenderValue(Node& node, std::int64_t loop, double fraction) {
    if (!node.setter) return;
    if (Reversed(node, loop)) fraction = 1.0 - fraction;
    const double eased = node.ease.ease == Ease::Linear
                             ? std::clamp(fraction, 0.0, 1.0)
                             : static_cast<double>(Evaluate(node.ease, static_cast<float>(fraction)));
    // The ends are written exactly, not as start + change.
    Lanes value = eased == 1.0   ? node.endValue
                  : eased == 0.0 ? node.startValue
                                 : node.startValue + node.change * eased;
    if (node.loopType == LoopType::Incremental && loop > 0) value += node.change * static_cast<double>(loop);
    node.setter(value);
}

void TweenStore::ProgressValue(Node& node, double fromT, double toT, bool starting, const Pass& pass) {
    if (node.duration <= 0.0) {
        RenderValue(node, 0, 1.0);
        if (starting && Alive(pass)) Fire(node, CallbackSlot::StepComplete, pass);
        return;
    }
    const LoopPos at = LocateForward(node, toT);
    RenderValue(node, at.loop, at.pos / node.duration);
    if (toT <= fromT) return;
    if (at.pos < node.duration && at.pos > toT - fromT) return;  // still inside the loop it was in
    const std::int64_t loopsEnded = std::min(LoopsDone(node, toT) - LoopsDone(node, fromT), kMaxLoopsPerStep);
    for (std::int64_t i = 0; i < loopsEnded && Alive(pass); ++i) Fire(node, CallbackSlot::StepComplete, pass);
}

// --- Sequences -----------------------------------------------------------------------------------

void TweenStore::ProgressSequence(Node& node, double fromT, double toT, bool starting, const Pass& pass) {
    const double d = node.duration;
    if (d <= 0.0) {  // an empty or zero-length sequence passes its timeline once, when it starts
        if (!starting) return;
        SweepTimeline(node, 0.0, 0.0, true, pass);
        if (Alive(pass)) Fire(node, CallbackSlot::StepComplete, pass);
        return;
    }
    if (toT >= fromT) {
        const LoopPos from = starting ? LoopPos{0, 0.0} : LocateForward(node, fromT);
        const LoopPos to = LocateForward(node, toT);
        bool inclusive = starting;
        for (std::int64_t k = from.loop;; ++k) {
            if (k != from.loop) {
                k = std::max(k, to.loop - kMaxLoopsPerStep);
                EnterLoop(node, true, pass);
                if (!Alive(pass)) return;
                inclusive = node.loopType != LoopType::Yoyo;  // a yoyo turn does not pass its edge twice
            }
            const double a = k == from.loop ? from.pos : 0.0;
            const double b = k == to.loop ? to.pos : d;
            SweepLoop(node, k, a, b, inclusive, pass);
            if (!Alive(pass)) return;
            if (b >= d && (a < d || inclusive)) {
                Fire(node, CallbackSlot::StepComplete, pass);
                if (!Alive(pass)) return;
            }
            if (k == to.loop) break;
        }
    } else {  // only nested sequences move backward, driven by a yoyo parent
        const LoopPos from = LocateBackward(node, fromT);
        const LoopPos to = LocateBackward(node, toT);
        for (std::int64_t k = from.loop;; --k) {
            if (k != from.loop) {
                k = std::min(k, to.loop + kMaxLoopsPerStep);
                EnterLoop(node, false, pass);
                if (!Alive(pass)) return;
            }
            const double a = k == from.loop ? from.pos : d;
            const double b = k == to.loop ? to.pos : 0.0;
            SweepLoop(node, k, a, b, false, pass);
            if (!Alive(pass) || k == to.loop) return;
        }
    }
}

void TweenStore::EnterLoop(Node& sequence, bool forward, const Pass& pass) {
    if (sequence.loopType == LoopType::Yoyo) return;  // a yoyo simply turns around
    const Pass silent{pass.root, pass.rootGeneration, true};
    if (forward)
        SweepTimeline(sequence, sequence.duration, 0.0, false, silent);  // back to the loop's start
    else
        SweepTimeline(sequence, 0.0, sequence.duration, true, silent);  // on to the loop's end
}

void TweenStore::SweepLoop(Node& sequence, std::int64_t loop, double from, double to, bool inclusive,
                           const Pass& pass) {
    const double d = sequence.duration;
    const bool reversed = Reversed(sequence, loop);
    const bool linear = sequence.ease.ease == Ease::Linear;
    const auto map = [&](double p) {
        if (linear) return reversed ? d - p : p;
        const double share = reversed ? 1.0 - p / d : p / d;
        return std::clamp(static_cast<double>(Evaluate(sequence.ease, static_cast<float>(share))), 0.0, 1.0) *
               d;
    };
    SweepTimeline(sequence, map(from), map(to), inclusive && !reversed, pass);
}

void TweenStore::SweepTimeline(Node& sequence, double a, double b, bool inclusive, const Pass& pass) {
    // The timeline cannot change once the sequence runs, so indices stay valid across callbacks.
    auto& timeline = sequence.timeline;
    if (b >= a) {
        for (std::size_t i = 0; i < timeline.size(); ++i) {
            TimelineEntry& entry = timeline[i];
            if (entry.start > b) break;  // sorted: the rest lies ahead
            if (entry.node == kNoNode) {
                if ((a < entry.start || (inclusive && a == entry.start)) && !pass.silent && entry.callback) {
                    entry.callback();
                    if (!Alive(pass)) return;
                }
                continue;
            }
            Advance(At(entry.node), b - entry.start, pass);
            if (!Alive(pass)) return;
        }
        return;
    }
    for (std::size_t i = timeline.size(); i-- > 0;) {
        TimelineEntry& entry = timeline[i];
        if (entry.start > a) continue;  // not reached yet on the way forward
        if (entry.node == kNoNode) {
            if (b <= entry.start && entry.start < a && !pass.silent && entry.callback) {
                entry.callback();
                if (!Alive(pass)) return;
            }
            continue;
        }
        Node& child = At(entry.node);
        if (!child.started) continue;
        Advance(child, std::max(0.0, b - entry.start), pass);
        if (!Alive(pass)) return;
    }
}

}  // namespace engine::tween::detail
