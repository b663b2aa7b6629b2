#pragma once
/// Handles to tweens and sequences. A handle is a small value (copy it freely) that refers to one
/// tween of a TweenSystem. It reads as inactive once the tween has completed or been killed, and
/// every call on an inactive handle is a safe no-op (also after the system itself is gone).
///
/// Settings return the handle, so a tween is set up in one chain:
///
///     tweens.To(&alpha, 1.0f, 0.5f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete(done);
///
/// Timing settings (delay, loops, sequence contents) take effect only before the tween first
/// updates and while it is not inside a sequence; later changes are refused with a warning.
/// Callback setters replace the earlier callback of the same kind.

#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenValue.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {
class Object;
}

namespace engine::tween {

namespace detail {
class TweenStore;
/// Where a handle points: a slot of a store and the slot's generation when the tween was made.
struct NodeRef {
    std::weak_ptr<TweenStore> store;
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;
};
enum class CallbackSlot : std::uint8_t { Start, Update, StepComplete, Complete, Kill };
}  // namespace detail

/// How a tween with several loops runs them: each from the start, forth and back, or each
/// continuing from where the last one ended (Incremental; a sequence runs it like Restart).
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

/// A caller-chosen number that groups tweens for TweenSystem::KillId.
using TweenId = std::uint64_t;
using TweenCallback = std::function<void()>;

/// Queries and controls shared by every handle.
class TweenRef {
  public:
    TweenRef() = default;
    explicit TweenRef(detail::NodeRef ref) : ref_(std::move(ref)) {}

    /// True until the tween has completed or been killed (a tween inside a sequence lives as long
    /// as its sequence). Inside its own OnComplete/OnKill a tween already reads as inactive.
    bool IsActive() const;
    /// Active and not paused (also while it waits out its delay).
    bool IsPlaying() const;
    bool IsSequence() const;

    /// Ends the tween. Without `complete` its values stay where they are and OnComplete does not
    /// run; with `complete` it first jumps to its end (see Complete). OnKill runs either way.
    /// False when the handle was already inactive. Tweens inside a sequence are ended through it.
    bool Kill(bool complete = false) const;
    /// Jumps to the end, runs OnComplete and OnKill and ends the tween. An endless loop stops at the
    /// end of the loop it is in. False when the handle was already inactive.
    bool Complete() const;
    /// Holds the tween where it is / lets it run again. False when the handle is inactive.
    bool Pause() const;
    bool Play() const;

    /// Length in seconds without the delay: one loop, or all loops (infinity when endless).
    float Duration(bool includeLoops = true) const;
    /// Seconds played since the delay ended, over all loops. 0 for an inactive handle.
    float Elapsed() const;
    /// Loops finished so far.
    int CompletedLoops() const;

    /// Forgets the tween (does not kill it).
    void Reset() { ref_ = {}; }
    /// True when both handles were made for the same tween.
    bool operator==(const TweenRef& other) const {
        return ref_.index == other.ref_.index && ref_.generation == other.ref_.generation &&
               !ref_.store.owner_before(other.ref_.store) && !other.ref_.store.owner_before(ref_.store);
    }
    const detail::NodeRef& Ref() const { return ref_; }

  protected:
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyEase(const EaseCurve& curve) const;
    void ApplyUnscaledTime(bool unscaled) const;
    void ApplyTimeScale(float scale) const;
    void ApplyTarget(const void* target) const;
    void ApplyId(TweenId id) const;
    void ApplyLink(const Object& object) const;
    void ApplyCallback(detail::CallbackSlot slot, TweenCallback callback) const;

    detail::NodeRef ref_;
};

/// The settings of tweens and sequences; each returns the handle for chaining.
template <class Self>
class TweenSettings : public TweenRef {
  public:
    using TweenRef::TweenRef;

    /// Seconds to wait before the first loop (>= 0).
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return Me();
    }
    /// `count` >= 1, or -1 for endless loops. An endless tween cannot go into a sequence.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        ApplyLoops(count, type);
        return Me();
    }
    /// Value tweens default to the system's default curve, sequences to Linear (a sequence's curve
    /// bends its whole timeline).
    Self& SetEase(Ease ease) {
        ApplyEase(EaseCurve{ease});
        return Me();
    }
    Self& SetEase(Ease ease, float param, float period = 0.0f) {
        ApplyEase(EaseCurve{ease, param, period});
        return Me();
    }
    Self& SetEase(const EaseCurve& curve) {
        ApplyEase(curve);
        return Me();
    }
    /// Runs on real time, ignoring the world's time scale. Top-level tweens only.
    Self& SetUnscaledTime(bool unscaled = true) {
        ApplyUnscaledTime(unscaled);
        return Me();
    }
    /// Own speed factor (>= 0) on top of the world's. Top-level tweens only.
    Self& SetTimeScale(float scale) {
        ApplyTimeScale(scale);
        return Me();
    }
    /// The object the tween animates, for TweenSystem::KillTarget. Pointer tweens target their value.
    Self& SetTarget(const void* target) {
        ApplyTarget(target);
        return Me();
    }
    Self& SetId(TweenId id) {
        ApplyId(id);
        return Me();
    }
    /// Kills the tween (without completing it) once `object` has been destroyed. Inside a
    /// sequence the whole sequence is killed.
    Self& SetLink(const Object& object) {
        ApplyLink(object);
        return Me();
    }

    /// When the delay is over and the tween starts.
    Self& OnStart(TweenCallback f) {
        ApplyCallback(detail::CallbackSlot::Start, std::move(f));
        return Me();
    }
    /// After every update that moved the tween.
    Self& OnUpdate(TweenCallback f) {
        ApplyCallback(detail::CallbackSlot::Update, std::move(f));
        return Me();
    }
    /// At the end of every loop.
    Self& OnStepComplete(TweenCallback f) {
        ApplyCallback(detail::CallbackSlot::StepComplete, std::move(f));
        return Me();
    }
    /// When the tween reaches its end, or through Complete / Kill(true); not when killed. A part of
    /// a sequence completes each time the sequence passes its end.
    Self& OnComplete(TweenCallback f) {
        ApplyCallback(detail::CallbackSlot::Complete, std::move(f));
        return Me();
    }
    /// When the tween ends for any reason (after OnComplete when it completes). Parts of a sequence
    /// end silently with it.
    Self& OnKill(TweenCallback f) {
        ApplyCallback(detail::CallbackSlot::Kill, std::move(f));
        return Me();
    }

  private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// A tween of one value, or any tween seen through the common controls.
class TweenHandle : public TweenSettings<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(detail::NodeRef ref) : TweenSettings(std::move(ref)) {}
    /// Any handle, a sequence's too, can be kept as a TweenHandle.
    TweenHandle(const TweenRef& other) : TweenSettings(other.Ref()) {}  // NOLINT(google-explicit-constructor)

    /// Starts from `start` instead of the value read when the tween starts. The type must match.
    template <TweenValue T>
    TweenHandle& From(const T& start) {
        ApplyFrom(TweenValueTraits<T>::kKind, TweenValueTraits<T>::Pack(start));
        return *this;
    }
    /// Treats the end value as an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);

  private:
    void ApplyFrom(ValueKind kind, const Lanes& start) const;
};

/// A timeline of tweens, intervals and callbacks. Contents are added before it first updates;
/// a tween added must be new (not yet updated), not endless and not in another sequence.
class SequenceHandle : public TweenSettings<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(detail::NodeRef ref) : TweenSettings(std::move(ref)) {}

    /// Adds `tween` at the current end of the sequence.
    SequenceHandle& Append(const TweenRef& tween);
    /// Adds `tween` to start together with the tween added last.
    SequenceHandle& Join(const TweenRef& tween);
    /// Adds `tween` to start `atSeconds` after the sequence starts (it may overlap others).
    SequenceHandle& Insert(float atSeconds, const TweenRef& tween);
    /// Extends the end of the sequence by `seconds` of waiting.
    SequenceHandle& AppendInterval(float seconds);
    /// Moves everything `seconds` later, waiting at the start.
    SequenceHandle& PrependInterval(float seconds);
    /// Runs `callback` when the sequence passes its current end.
    SequenceHandle& AppendCallback(TweenCallback callback);
    /// Runs `callback` when the sequence passes `atSeconds` (also when it passes back in a yoyo loop).
    SequenceHandle& InsertCallback(float atSeconds, TweenCallback callback);
};

}  // namespace engine::tween
