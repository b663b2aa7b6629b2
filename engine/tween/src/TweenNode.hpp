#pragma once
// One slot of the tween pool: a value tween or a sequence, with its timing, callbacks and, for a
// sequence, its timeline. Times are doubles so that long runs of frames add up without drift.

#include "engine/core/Object.hpp"
#include "engine/tween/TweenHandle.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine::tween::detail {

inline constexpr std::uint32_t kNoNode = std::numeric_limits<std::uint32_t>::max();

enum class NodeKind : std::uint8_t { Value, Sequence };

/// One item on a sequence's timeline: a nested tween, or a callback when `node` is kNoNode.
struct TimelineEntry {
    double start = 0.0;
    std::uint32_t node = kNoNode;
    TweenCallback callback;
};

struct Node {
    // Identity. A slot is reused after its tween ends; the generation tells its tweens apart.
    std::uint32_t generation = 1;
    std::uint32_t self = kNoNode;  // this slot's index
    bool alive = false;
    NodeKind kind = NodeKind::Value;
    std::uint64_t serial = 0;        // creation order, for stable ordering of callbacks
    std::uint32_t parent = kNoNode;  // the enclosing sequence, if any

    // Timing.
    double delay = 0.0;
    double duration = 0.0;  // one loop [s]
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    EaseCurve ease;
    float timeScale = 1.0f;
    bool unscaled = false;
    bool paused = false;

    // Progress. `position` counts from the moment the tween was placed, delay included.
    double position = 0.0;
    bool started = false;               // the delay is over and start values are known
    bool atEnd = false;                 // at the end of its last loop
    bool busy = false;                  // being advanced right now (guards against re-entry)
    bool completeRequested = false;     // Complete() arrived while busy
    std::uint8_t runningCallbacks = 0;  // bit per CallbackSlot being executed

    // Ownership.
    const void* target = nullptr;
    TweenId id = 0;
    std::shared_ptr<ObjectLife> link;
    bool subtreeHasLinks = false;  // a nested tween carries a link

    // Callbacks, indexed by CallbackSlot.
    std::array<TweenCallback, 5> callbacks;

    // Value tweens.
    ValueKind valueKind = ValueKind::Float;
    Lanes startValue{0.0};
    Lanes endValue{0.0};
    Lanes change{0.0};
    bool hasFrom = false;
    bool relative = false;
    std::function<Lanes()> getter;
    std::function<void(const Lanes&)> setter;

    // Sequences: entries sorted by start time (ties keep the order they were added in).
    std::vector<TimelineEntry> timeline;
    double lastStart = 0.0;  // where Join places the next tween

    bool Endless() const { return loops < 0 && duration > 0.0; }
    int EffectiveLoops() const { return duration > 0.0 ? loops : 1; }
    /// Everything from placement to the end of the last loop; infinity when endless.
    double Span() const {
        return Endless() ? std::numeric_limits<double>::infinity()
                         : delay + duration * static_cast<double>(EffectiveLoops());
    }
    /// Timing and contents may change only before the first update and outside sequences.
    bool TimingOpen() const { return !started && parent == kNoNode && position == 0.0; }
};

}  // namespace engine::tween::detail
