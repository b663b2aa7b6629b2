#pragma once
// The trigger overlaps of the last step, and the enter and exit reports that follow from them.
// A pair is kept once, lower collider id first; reports go out sorted by (lower id, higher id).

#include "Records.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

#include <cstdint>
#include <vector>

namespace engine::detail {

/// One report, for both colliders of a pair. Handles, so a report whose collider died while
/// earlier reports were being delivered is skipped.
struct TriggerNotice {
    std::uint64_t idA = 0;
    std::uint64_t idB = 0;
    Handle<Collider> a;
    Handle<Collider> b;
    Handle<GameObject> bodyObjectA;  // the object of the body `a` rides on, when not its own
    Handle<GameObject> bodyObjectB;
};

class TriggerTracker {
  public:
    // Room for a crowded stage's pairs from the start, so that a step with more of them than any
    // before (a resident walking into a zone late in play) does not grow the lists.
    TriggerTracker() {
        active_.reserve(kPairsKept);
        found_.reserve(kPairsKept);
    }

    /// Starts collecting the overlaps of a step.
    void BeginStep() { found_.clear(); }
    void Found(ColliderState& a, ColliderState& b);
    /// Compares the step's overlaps with the last ones: ends go to `exits`, beginnings to `enters`.
    void EndStep(std::vector<TriggerNotice>& exits, std::vector<TriggerNotice>& enters);

    /// Forgets every pair of `state` (it is leaving), appending their exit reports.
    void RemoveAll(const ColliderState& state, std::vector<TriggerNotice>& exits);
    /// Forgets the pairs of `state` whose other side is not a trigger (it stops being one).
    void RemoveSolidPairs(const ColliderState& state, std::vector<TriggerNotice>& exits);
    bool IsActive(std::uint64_t idA, std::uint64_t idB) const;

    /// Sends the reports to every component of both colliders' objects (and bodies' objects).
    static void Deliver(const std::vector<TriggerNotice>& notices, bool enter,
                        const TriggerTracker* stillActive);

  private:
    static constexpr std::size_t kPairsKept = 512;
    struct Pair {
        std::uint64_t idA;
        std::uint64_t idB;
        ColliderState* a;
        ColliderState* b;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool operator==(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };
    static TriggerNotice MakeNotice(const Pair& pair);
    template <class Pred>
    void RemoveIf(Pred&& pred, std::vector<TriggerNotice>& exits);

    std::vector<Pair> active_;  // sorted
    std::vector<Pair> found_;
};

}  // namespace engine::detail
