/*
 * Passes the public tween calls on to one store, cleaning value-tween durations and frame steps on
 * the way. Creation wraps the store's node reference in a handle, and the kill calls differ only
 * in the Match they build. Each frame, OnUpdate sends the scaled and unscaled steps through
 * Advance into the store's Update.
 */
#include "engine/tween/TweenSystem.hpp"

#include "TweenStore.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

#include <cmath>

namespace engine::tween {

// The store can hand out weak pointers to itself only while a shared_ptr owns it, hence
// make_shared.
TweenSystem::TweenSystem() : store_(std::make_shared<detail::TweenStore>()) {}

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Of(World& world) {
    if (auto* system = world.GetSystem<TweenSystem>()) return *system;
    return world.AddSystem<TweenSystem>();
}

TweenHandle TweenSystem::MakeValue(ValueKind kind, std::function<Lanes()> getter,
                                   std::function<void(const Lanes&)> setter, const Lanes& end, float duration,
                                   const void* target) {
    // NaN < 0 is false, so the finite test is what catches NaN. A duration of 0 renders the end
    // value as soon as the tween starts.
    if (!std::isfinite(duration) || duration < 0.0f) {
        log::Warning("Tween", "To", "duration = {} is not a time of 0 or more; 0 is used", duration);
        duration = 0.0f;
    }
    return TweenHandle(store_->NewValue(kind, std::move(getter), std::move(setter), end, duration, target));
}

SequenceHandle TweenSystem::Sequence() {
    return SequenceHandle(store_->NewSequence());
}

SequenceHandle TweenSystem::DelayedCall(float delay, TweenCallback callback) {
    // The interval goes first so that the callback lands at its end.
    return Sequence().AppendInterval(delay).AppendCallback(std::move(callback));
}

int TweenSystem::KillTarget(const void* target, bool complete) {
    using Match = detail::TweenStore::Match;
    return store_->KillMatching(Match{target, 0, Match::By::Target}, complete);
}

int TweenSystem::KillId(TweenId id, bool complete) {
    using Match = detail::TweenStore::Match;
    return store_->KillMatching(Match{nullptr, id, Match::By::Id}, complete);
}

int TweenSystem::KillAll(bool complete) {
    // An empty Match defaults to By::All.
    return store_->KillMatching({}, complete);
}

std::size_t TweenSystem::ActiveCount() const {
    return store_->ActiveCount();
}

void TweenSystem::SetDefaultEase(const EaseCurve& curve) {
    store_->defaultEase = curve;
}

const EaseCurve& TweenSystem::DefaultEase() const {
    return store_->defaultEase;
}

void TweenSystem::Advance(float deltaTime, float unscaledDeltaTime) {
    // NaN, infinite and negative steps become 0, so -0.1 advances nothing. Each step is cleaned
    // separately: scaled 0 with unscaled 0.02 still passes 0.02 on.
    const auto clean = [](float t) { return std::isfinite(t) && t > 0.0f ? static_cast<double>(t) : 0.0; };
    store_->Update(clean(deltaTime), clean(unscaledDeltaTime));
}

void TweenSystem::OnUpdate(World& world, float deltaTime) {
    Advance(deltaTime, world.GetTime().unscaledDeltaTime);
}

}  // namespace engine::tween
