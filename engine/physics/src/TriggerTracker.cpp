/*
 * Compares the trigger pairs of one step with those of the step before and turns the differences
 * into enter and exit notices. A step runs BeginStep, then Found for each overlap, then EndStep,
 * which makes the new list the active one. The active list stays sorted by id pair, which both the
 * comparison and IsActive depend on. Notices carry handles, so Deliver can cope with callbacks
 * that destroy objects.
 */
#include "TriggerTracker.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>

namespace engine::detail {

namespace {

// Empty when the body sits on the collider's own object, which would otherwise be told twice.
Handle<GameObject> BodyObjectOf(const ColliderState& state) {
    if (state.body == nullptr) return {};
    GameObject& bodyObject = state.body->rigidbody.GetGameObject();
    if (&bodyObject == &state.collider.GetGameObject()) return {};
    return Handle<GameObject>(bodyObject);
}

// Every component of `target`, in order, hears about `other`; stops if either goes away.
void Tell(GameObject* target, const Handle<Collider>& other, bool enter) {
    if (target == nullptr) return;
    const Handle<GameObject> keep(target);
    // A callback may destroy the target or change its components, so the handle, the size and the
    // other collider are looked up again on each pass.
    for (std::size_t i = 0; keep && i < target->Components().size(); ++i) {
        Collider* o = other.Get();
        if (o == nullptr) return;
        Component& c = *target->Components()[i];
        if (enter)
            c.NotifyTriggerEnter(*o);
        else
            c.NotifyTriggerExit(*o);
    }
}

GameObject* ObjectOf(const Handle<Collider>& c) {
    return c ? &c->GetGameObject() : nullptr;
}

}  // namespace

// Putting the lower id first makes (7, 3) and (3, 7) the same pair, so EndStep can drop repeats.
void TriggerTracker::Found(ColliderState& a, ColliderState& b) {
    const std::uint64_t ia = a.collider.Id();
    const std::uint64_t ib = b.collider.Id();
    if (ia < ib)
        found_.push_back({ia, ib, &a, &b});
    else
        found_.push_back({ib, ia, &b, &a});
}

TriggerNotice TriggerTracker::MakeNotice(const Pair& pair) {
    return {pair.idA,
            pair.idB,
            Handle<Collider>(pair.a->collider),
            Handle<Collider>(pair.b->collider),
            BodyObjectOf(*pair.a),
            BodyObjectOf(*pair.b)};
}

void TriggerTracker::EndStep(std::vector<TriggerNotice>& exits, std::vector<TriggerNotice>& enters) {
    std::sort(found_.begin(), found_.end());
    // unique removes only neighbouring duplicates, hence the sort before it.
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    // Both lists are sorted: walk them together.
    std::size_t i = 0;
    std::size_t j = 0;
    // With active (1,2), (1,5) and found (1,5), (2,3), the walk reports an exit for (1,2), passes
    // over (1,5) and reports an enter for (2,3).
    while (i < active_.size() || j < found_.size()) {
        if (j == found_.size() || (i < active_.size() && active_[i] < found_[j])) {
            exits.push_back(MakeNotice(active_[i++]));
        } else if (i == active_.size() || found_[j] < active_[i]) {
            enters.push_back(MakeNotice(found_[j++]));
        } else {
            ++i;
            ++j;
        }
    }
    active_.swap(found_);
}

template <class Pred>
void TriggerTracker::RemoveIf(Pred&& pred, std::vector<TriggerNotice>& exits) {
    // Survivors keep their order, so the list stays sorted. The notice reads both collider states,
    // which must still be alive here.
    auto end = std::remove_if(active_.begin(), active_.end(), [&](const Pair& p) {
        if (!pred(p)) return false;
        exits.push_back(MakeNotice(p));
        return true;
    });
    active_.erase(end, active_.end());
}

void TriggerTracker::RemoveAll(const ColliderState& state, std::vector<TriggerNotice>& exits) {
    RemoveIf([&](const Pair& p) { return p.a == &state || p.b == &state; }, exits);
}

void TriggerTracker::RemoveSolidPairs(const ColliderState& state, std::vector<TriggerNotice>& exits) {
    RemoveIf(
        [&](const Pair& p) {
            if (p.a == &state) return !p.b->trigger;
            if (p.b == &state) return !p.a->trigger;
            return false;
        },
        exits);
}

// idA must be the lower id. The null pointers do no harm because the ordering compares ids alone.
bool TriggerTracker::IsActive(std::uint64_t idA, std::uint64_t idB) const {
    const Pair key{idA, idB, nullptr, nullptr};
    return std::binary_search(active_.begin(), active_.end(), key);
}

// Pass null for exits: their pairs have already left the active list, so the check would drop
// them.
void TriggerTracker::Deliver(const std::vector<TriggerNotice>& notices, bool enter,
                             const TriggerTracker* stillActive) {
    for (const TriggerNotice& n : notices) {
        // An enter whose pair ended while earlier reports were delivered is no longer true.
        if (stillActive != nullptr && !stillActive->IsActive(n.idA, n.idB)) continue;
        if (!n.a || !n.b) continue;
        Tell(ObjectOf(n.a), n.b, enter);
        Tell(n.bodyObjectA.Get(), n.b, enter);
        Tell(ObjectOf(n.b), n.a, enter);
        Tell(n.bodyObjectB.Get(), n.a, enter);
    }
}

}  // namespace engine::detail
