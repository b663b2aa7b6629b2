// One animation step: advance the playing states (collecting the events passed), follow at most
// one transition, blend and write the pose, then deliver the events.
#include "engine/animation/AnimationEventReceiver.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// Loop passes one step may cover; beyond that a tiny clip under a huge step skips its events.
constexpr int kMaxPassesPerStep = 64;
}  // namespace

void Animator::Step(float deltaTime) {
    if (!IsActiveAndEnabled() || !graph_ || current_.state == AnimatorGraph::kNone) return;
    // Finiteness is checked before std::max, which would let a NaN through. Negative steps count
    // as 0, so playback does not run backwards here.
    const float dt = std::isfinite(deltaTime) ? std::max(deltaTime, 0.0f) * _speed : 0.0f;
    if (dt <= 0.0f) return;  // no time passes: the pose holds

    // Advance overwrites the time and clears `fresh`, yet ExitTimeReached needs both as they were
    // before the step, so they are saved first.
    const float previousTime = current_.time;
    const bool wasFresh = current_.fresh;
    if (fading_) {
        // The outgoing state keeps playing during the fade. Its events are collected first and so
        // are delivered before those of the current state.
        Advance(fadeFrom_, dt);
        fadeElapsed_ += dt;
    }
    Advance(current_, dt);
    // Closing the fade before looking at transitions lets the step that completes it already start
    // the next one. While a fade is still running no transition is considered, so a trigger set
    // meanwhile stays pending.
    if (fading_ && fadeElapsed_ >= fadeDuration_) fading_ = false;
    if (!fading_) EvaluateTransitions(previousTime, wasFresh);
    // A transition fired just above is already in effect here: without a fade the new state is
    // sampled at time 0, with one the weight is still 0 and the outgoing pose shows.
    ApplyPose();
    // Delivered last, when this step no longer uses the playback state, so a receiver may call
    // Play or CrossFade.
    DispatchEvents();
}

void Animator::Advance(Playback& playback, float deltaTime) {
    const AnimatorGraph::State& state = graph_->States()[static_cast<std::size_t>(playback.state)];
    const float from = playback.time;
    const float to = from + deltaTime * state.speed;
    if (state.clip && !state.clip->events.empty()) CollectEvents(playback, from, to);
    // The time is kept unwrapped even for looping clips; CollectEvents and ExitTimeReached derive
    // the pass number from it.
    playback.time = to;
    playback.fresh = false;
}

void Animator::CollectEvents(const Playback& playback, float from, float to) {
    const AnimationClip& clip = *graph_->States()[static_cast<std::size_t>(playback.state)].clip;
    // Takes events after `low` up to and including `high`, so one lying exactly on a step's end
    // belongs to that step and not also to the next. `includeLow` adds the lower edge for a state
    // just entered, whose start no earlier step covered.
    const auto collect = [&](float low, float high, bool includeLow) {
        for (const AnimationEvent& e : clip.events)
            if ((includeLow ? e.time >= low : e.time > low) && e.time <= high) pendingEvents_.push_back(&e);
    };
    if (!clip.loop) {
        // The end is capped at the clip's length, and once playback is past it nothing more is
        // collected.
        if (from <= clip.length) collect(from, std::min(to, clip.length), playback.fresh);
        return;
    }
    // One pass over the clip per loop covered, each in time order.
    float pass = std::floor(from / clip.length);
    // Position within the pass. For a clip of length 1 going from 1.75 to 2.25, `pass` is 1 and
    // `low` 0.75; the loop collects 0.75 to 1, then 0 to 0.25 in pass 2.
    float low = from - pass * clip.length;
    bool includeLow = playback.fresh;
    for (int passes = 0; passes < kMaxPassesPerStep; ++passes) {
        const float passEnd = (pass + 1.0f) * clip.length;
        collect(low, std::min(to, passEnd) - pass * clip.length, includeLow);
        if (to <= passEnd) break;
        pass += 1.0f;
        low = 0.0f;
        // A pass entered in mid-step also takes its events at time 0.
        includeLow = true;
    }
}

void Animator::EvaluateTransitions(float previousTime, bool wasFresh) {
    for (int index : graph_->AnyStateTransitions()) {
        const AnimatorGraph::Transition& t = graph_->Transitions()[static_cast<std::size_t>(index)];
        // Without this, a bool that stays true would restart the state it leads to again and
        // again.
        if (t.to == current_.state && !t.canTransitionToSelf) continue;
        // The first match in list order wins, and any-state transitions come before the state's
        // own. Returning at once matters because Fire changes `current_`, which the checks read.
        if (ConditionsHold(t) && ExitTimeReached(t, previousTime, wasFresh)) return Fire(t);
    }
    for (int index : graph_->States()[static_cast<std::size_t>(current_.state)].transitions) {
        const AnimatorGraph::Transition& t = graph_->Transitions()[static_cast<std::size_t>(index)];
        if (ConditionsHold(t) && ExitTimeReached(t, previousTime, wasFresh)) return Fire(t);
    }
}

// Every condition must hold; an empty list does, leaving the decision to the exit time.
bool Animator::ConditionsHold(const AnimatorGraph::Transition& transition) const {
    for (const AnimatorGraph::Condition& c : transition.conditions)
        if (values_[static_cast<std::size_t>(c.parameter)] != c.value) return false;
    return true;
}

bool Animator::ExitTimeReached(const AnimatorGraph::Transition& transition, float previousTime,
                               bool wasFresh) const {
    if (!transition.hasExitTime) return true;
    const AnimatorGraph::State& state = graph_->States()[static_cast<std::size_t>(current_.state)];
    const float length = state.Length();
    const float before = previousTime / length;
    const float now = current_.time / length;
    const float exit = transition.exitTime;
    // Here the exit time is a plain threshold that stays reached, so a condition that comes true
    // later still fires. On a looping state, 2.0 means after two full passes.
    if (!state.Loops() || exit >= 1.0f) return now >= exit;
    // Within a loop: once per pass, as playback goes over the exit point.
    const float pass = std::floor(now - exit);
    if (pass < 0.0f) return false;
    // The latest exit point at or before `now`; it counts only if this step went over it. With
    // exit 0.75 and a step from 2.5 to 3.0, `pass` is 2 and the crossing 2.75, so it is reached;
    // from 2.8 to 3.0 it is not.
    const float crossing = pass + exit;
    return wasFresh ? crossing >= before : crossing > before;
}

void Animator::Fire(const AnimatorGraph::Transition& transition) {
    for (const AnimatorGraph::Condition& c : transition.conditions)
        if (graph_->Parameters()[static_cast<std::size_t>(c.parameter)].type ==
            AnimatorParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = false;  // a trigger is used up by what it fires
    EnterState(transition.to, 0.0f, transition.duration);
}

void Animator::EnterState(int state, float time, float fadeDuration) {
    // Fading needs a positive duration, which also keeps the division in ApplyPose valid, and a
    // state to fade from.
    fading_ = fadeDuration > 0.0f && current_.state != AnimatorGraph::kNone;
    if (fading_) {
        // Copied before `current_` is replaced below. Only one outgoing state is kept, so a fade
        // begun during another starts from the current state alone.
        fadeFrom_ = current_;
        fadeElapsed_ = 0.0f;
        fadeDuration_ = fadeDuration;
    }
    // The final true marks the playback as fresh, so events and exit points exactly at the entry
    // time count in the next step.
    current_ = {state, time, true};
}

void Animator::SamplePose(const Playback& playback, std::vector<BonePose>& out) const {
    // Starting from the rest pose keeps bones without keys in this clip from retaining what
    // another state left there.
    std::copy(rest_.begin(), rest_.end(), out.begin());
    const AnimatorGraph::State& state = graph_->States()[static_cast<std::size_t>(playback.state)];
    if (!state.clip) return;
    const float t = state.clip->LocalTime(playback.time);
    for (std::size_t i = 0; i < state.clip->tracks.size(); ++i) {
        const BoneTrack& track = state.clip->tracks[i];
        // `trackBones` runs parallel to the clip's tracks and gives each one's index into the bone
        // lists.
        BonePose& bone = out[static_cast<std::size_t>(state.trackBones[i])];
        if (!track.positionKeys.empty()) bone.position = track.SamplePosition(t);
        if (!track.rotationKeys.empty()) bone.rotation = track.SampleRotation(t);
    }
}

void Animator::ApplyPose() {
    SamplePose(current_, pose_);
    if (fading_) {
        SamplePose(fadeFrom_, fadePose_);
        // 0 shows the outgoing pose and 1 the new one; 0.05 s into a 0.2 s fade gives 0.25.
        const float weight = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
        for (std::size_t i = 0; i < pose_.size(); ++i) {
            pose_[i].position = glm::mix(fadePose_[i].position, pose_[i].position, weight);
            pose_[i].rotation = glm::slerp(fadePose_[i].rotation, pose_[i].rotation, weight);
        }
    }
    // Every bone's subtree hears of the new pose once, not once per bone written above it.
    const Transform::MoveBatch batch;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Transform* bone = bones_[i].Get();
        if (bone == nullptr) continue;
        bone->SetLocalPositionAndRotation(pose_[i].position, pose_[i].rotation);
    }
}

void Animator::DispatchEvents() {
    if (pendingEvents_.empty()) return;
    const auto keepClipsAlive = graph_;  // a receiver may hand this animator another controller
    const auto& components = GetGameObject().Components();
    for (std::size_t e = 0; e < pendingEvents_.size(); ++e) {
        const AnimationEvent& event = *pendingEvents_[e];
        bool delivered = false;
        for (std::size_t i = 0; i < components.size(); ++i) {  // by index: receivers may add components
            Component* component = components[i].get();
            auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component);
            // Checked anew for each event, so a component disabled by one event does not get the
            // next.
            if (receiver == nullptr || !component->IsActiveAndEnabled()) continue;
            receiver->OnAnimationEvent(event);
            delivered = true;
        }
        if (!delivered && !noReceiverLogged_) {
            log::Warning("Animator", "DispatchEvents", "'{}': nothing on the object receives event '{}'",
                         GetGameObject().Name(), event.function);
            // One flag covers all event names, so a second unreceived event is not logged either.
            noReceiverLogged_ = true;
        }
    }
    pendingEvents_.clear();
}

}  // namespace engine
