#pragma once
/// The tween system of a world: makes tweens and sequences and advances them every frame.
///
///     auto& tweens = world.AddSystem<engine::tween::TweenSystem>();   // once per world
///     float alpha = 0.0f;
///     TweenHandle fade = tweens.To(&alpha, 1.0f, 0.5f).SetEase(Ease::OutQuad);
///     SequenceHandle pop = tweens.Sequence()
///         .Append(tweens.To([&] { return scale; }, [&](glm::vec3 s) { scale = s; }, glm::vec3(1.2f), 0.2f))
///         .Join(fade)
///         .AppendInterval(0.1f)
///         .AppendCallback([] { /* popped */ });
///
/// Frames. The system advances tweens in its OnUpdate (after the components' OnUpdate) by the
/// frame's game time, or by real time for tweens set to unscaled time; a time scale of 0 holds
/// game-time tweens where they are. A tween first moves in the update after it was made, by that
/// whole frame's time; one made by a callback during the update first moves in the next frame.
/// A zero-length tween completes at its first update.
///
/// Order of callbacks. Tweens are advanced in creation order; OnStart, OnUpdate, loop ends and
/// everything inside a sequence run as the tween is advanced. Completion of top-level tweens
/// (OnComplete, then OnKill) runs after all tweens have moved, in the order in which they reached
/// their ends within the frame (ties in creation order). Callbacks may create, kill and complete
/// tweens freely.
///
/// Storage is pooled: a running tween allocates nothing per frame. Main thread only.

#include "engine/core/WorldSystem.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/TweenValue.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {
class World;
}

namespace engine::tween {

namespace detail {
class TweenStore;
}

/// The value type a getter yields.
template <class Getter>
using GetterValue = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

class TweenSystem final : public WorldSystem {
  public:
    TweenSystem();
    ~TweenSystem() override;  // ends every tween silently: no OnComplete or OnKill
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The world's tween system, added to the world first if it has none.
    static TweenSystem& Of(World& world);

    /// Tweens `*value` to `end` over `duration` seconds, from the value it holds when the tween
    /// starts. The value must outlive the tween (or set a link); it is also the tween's target.
    template <TweenValue T>
    TweenHandle To(T* value, std::type_identity_t<T> end, float duration) {
        using Traits = TweenValueTraits<T>;
        return MakeValue(
            Traits::kKind, [value] { return Traits::Pack(*value); },
            [value](const Lanes& lanes) { *value = Traits::Unpack(lanes); }, Traits::Pack(end), duration,
            value);
    }

    /// Tweens a value reached through `getter` and `setter` (called on the main thread during
    /// updates). The getter is read once, when the tween starts.
    template <class Getter, class Setter>
    requires TweenValue<GetterValue<Getter>> && std::invocable<Setter&, GetterValue<Getter>> TweenHandle
    To(Getter getter, Setter setter, std::type_identity_t<GetterValue<Getter>> end, float duration) {
        using T = GetterValue<Getter>;
        using Traits = TweenValueTraits<T>;
        return MakeValue(
            Traits::kKind, [g = std::move(getter)]() mutable { return Traits::Pack(g()); },
            [s = std::move(setter)](const Lanes& lanes) mutable { s(Traits::Unpack(lanes)); },
            Traits::Pack(end), duration, nullptr);
    }

    /// A new, empty sequence. With nothing added it completes at its first update.
    SequenceHandle Sequence();
    /// Runs `callback` once after `delay` seconds of game time.
    SequenceHandle DelayedCall(float delay, TweenCallback callback);

    /// End every top-level tween whose target (or id) matches, or that holds a nested tween that
    /// matches; see TweenRef::Kill for `complete`. Return how many were ended.
    int KillTarget(const void* target, bool complete = false);
    int KillId(TweenId id, bool complete = false);
    int KillAll(bool complete = false);

    /// Top-level tweens and sequences still active.
    std::size_t ActiveCount() const;

    /// The curve of value tweens that set none (OutQuad unless changed). Affects tweens made later.
    void SetDefaultEase(const EaseCurve& curve);
    const EaseCurve& DefaultEase() const;

    /// Advances every tween by one frame; OnUpdate calls this with the world's frame times.
    void Advance(float deltaTime, float unscaledDeltaTime);
    void OnUpdate(World& world, float deltaTime) override;

  private:
    TweenHandle MakeValue(ValueKind kind, std::function<Lanes()> getter,
                          std::function<void(const Lanes&)> setter, const Lanes& end, float duration,
                          const void* target);

    std::shared_ptr<detail::TweenStore> store_;
};

}  // namespace engine::tween
