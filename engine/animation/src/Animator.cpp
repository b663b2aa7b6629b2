// The animator's lifecycle, parameters, state jumps and bone binding. Playback is in
// AnimatorPlayback.cpp.
#include "engine/animation/Animator.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "engine/animation/AnimatorParameterId.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SystemJoin.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Shared by the log calls below and by Join, which passes it to JoinSystem.
constexpr const char* kClass = "Animator";

/// The first transform named `name` below `node`, depth first in child order.
Transform* FindBelow(const Transform& node, std::string_view name) {
    // Each child is compared before its own subtree, and `node` itself is not tested. With
    // duplicate names, a match nested under the first child therefore wins over a direct second
    // child.
    for (Transform* child : node.Children()) {
        if (child->GetGameObject().Name() == name) return child;
        if (Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Animator::~Animator() {
    if (system_ != nullptr) system_->Unregister(*this);
}

void Animator::OnEnable() {
    Join();
}

void Animator::OnDisable() {
    if (system_ != nullptr) system_->Unregister(*this);
}

void Animator::OnStart() {
    ResolveController();
}  // the name may have been set after OnEnable

void Animator::OnUpdate(float deltaTime) {
    (void)deltaTime;
    // Retries on each update until the join succeeds; after that this is a single null check.
    if (system_ == nullptr) Join();  // the world's animation may have been added after us
}

void Animator::Join() {
    if (system_ != nullptr) return;
    auto* system = JoinSystem<AnimationSystem>(*this, kClass, missingSystemLogged_);
    if (system == nullptr) return;
    system->Register(*this);
    // OnStart makes the same call. Whichever comes first with both a system and a name in place
    // sets `graph_`, which turns the other into a no-op.
    ResolveController();
}

void Animator::ResolveController() {
    // A graph already given through SetController takes precedence over the name in `_controller`.
    if (graph_ || _controller.empty() || system_ == nullptr) return;
    auto graph = system_->FindController(_controller);
    if (!graph) {
        log::Error(kClass, "OnEnable", "'{}': _controller = '{}' names no controller", GetGameObject().Name(),
                   _controller);
        // An empty name makes the check at the top return early, so later calls neither search nor
        // log again until a new name is set.
        _controller.clear();  // said once
        return;
    }
    SetController(std::move(graph));
}

// Replaces the graph and drops everything that belonged to the old one: parameter values,
// warnings, the fade and the current state. A null `graph` is accepted and leaves the animator
// with no parameters and no bones.
void Animator::SetController(std::shared_ptr<const AnimatorGraph> graph) {
    graph_ = std::move(graph);
    values_.clear();
    warned_.clear();
    fading_ = false;
    current_ = {};
    if (graph_) {
        // `values_` runs parallel to the graph's Parameters(), so an index from FindParameter is
        // valid in both.
        for (const auto& p : graph_->Parameters()) values_.push_back(p.defaultValue);
        current_.state = graph_->DefaultState();
    }
    pendingEvents_.reserve(16);
    Rebind();
}

void Animator::Rebind() {
    const std::size_t count = graph_ ? graph_->BoneNames().size() : 0;
    // These four lists share one index, the bone's position in BoneNames(). They are sized here so
    // that SamplePose and ApplyPose can write into them without resizing.
    bones_.assign(count, {});
    rest_.assign(count, {});
    pose_.assign(count, {});
    fadePose_.assign(count, {});
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = graph_->BoneNames()[i];
        Transform* bone = FindBelow(GetTransform(), name);
        if (bone == nullptr) {
            log::Debug(kClass, "Rebind", "'{}': no bone '{}' below the animator", GetGameObject().Name(),
                       name);
            // The slot stays empty rather than being removed, so the indices of the other bones
            // still match the graph. ApplyPose skips it.
            continue;
        }
        bones_[i] = bone;
        // The rest pose is whatever the bone holds at this moment. SamplePose falls back to it
        // wherever a clip has no keys.
        rest_[i] = {bone->LocalPosition(), bone->LocalRotation()};
    }
}

// --- Parameters --------------------------------------------------------------------------------

void Animator::WarnOnce(int id, const char* method, std::string_view message) const {
    // Only the id is compared, so one warning silences the others for that parameter, whatever the
    // method or message, until SetController clears the list.
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return;
    warned_.push_back(id);
    log::Warning(kClass, method, "'{}': {}", GetGameObject().Name(), message);
}

// Used for writes, which warn about an unknown parameter. GetBool, ResetTrigger and HasParameter
// ask the graph directly and stay silent.
int Animator::ParameterIndex(int id, std::string_view name, const char* method) const {
    const int index = graph_ ? graph_->FindParameter(id) : AnimatorGraph::kNone;
    if (index == AnimatorGraph::kNone) {
        WarnOnce(id, method,
                 name.empty() ? fmt::format("no parameter with id {}", id)
                              : fmt::format("no parameter '{}'", name));
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    Write(AnimatorParameterId(name), name, AnimatorParameterType::Bool, value);
}
void Animator::SetBool(int id, bool value) {
    // With no name to show, a warning about an unknown parameter prints the id instead.
    Write(id, {}, AnimatorParameterType::Bool, value);
}
void Animator::SetTrigger(std::string_view name) {
    Write(AnimatorParameterId(name), name, AnimatorParameterType::Trigger, true);
}
void Animator::SetTrigger(int id) {
    Write(id, {}, AnimatorParameterType::Trigger, true);
}

// All four setters end here. The id alone decides which parameter is meant; `name` serves only the
// warning text.
void Animator::Write(int id, std::string_view name, AnimatorParameterType type, bool value) {
    const bool isBool = type == AnimatorParameterType::Bool;
    const char* method = isBool ? "SetBool" : "SetTrigger";
    const int i = ParameterIndex(id, name, method);
    if (i == AnimatorGraph::kNone) return;
    const AnimatorGraph::Parameter& parameter = graph_->Parameters()[static_cast<std::size_t>(i)];
    // The types must match exactly: SetBool on a trigger leaves its value alone and names the
    // method to use.
    if (parameter.type != type) {
        WarnOnce(id, method,
                 fmt::format("'{}' is a {}; use {}", parameter.name, isBool ? "trigger" : "bool",
                             isBool ? "SetTrigger" : "SetBool"));
        return;
    }
    // A trigger is stored like a bool and stays true until Fire uses it up or ResetTrigger clears
    // it.
    values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    return GetBool(AnimatorParameterId(name));
}

// The type is not checked, so a trigger that is still pending reads as true. An unknown parameter
// reads as false.
bool Animator::GetBool(int id) const {
    const int i = graph_ ? graph_->FindParameter(id) : AnimatorGraph::kNone;
    return i != AnimatorGraph::kNone && values_[static_cast<std::size_t>(i)];
}

void Animator::ResetTrigger(std::string_view name) {
    ResetTrigger(AnimatorParameterId(name));
}

void Animator::ResetTrigger(int id) {
    const int i = graph_ ? graph_->FindParameter(id) : AnimatorGraph::kNone;
    if (i != AnimatorGraph::kNone &&
        graph_->Parameters()[static_cast<std::size_t>(i)].type == AnimatorParameterType::Trigger)
        values_[static_cast<std::size_t>(i)] = false;
}

bool Animator::HasParameter(std::string_view name) const {
    return graph_ && graph_->FindParameter(AnimatorParameterId(name)) != AnimatorGraph::kNone;
}

// --- States ------------------------------------------------------------------------------------

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = graph_ ? graph_->FindState(stateName) : AnimatorGraph::kNone;
    if (state == AnimatorGraph::kNone) {
        log::Warning(kClass, "Play", "'{}': no state '{}'", GetGameObject().Name(), stateName);
        return false;
    }
    // Values above 1 are kept: 1.5 on a state of length 2 starts it at time 3.
    if (!std::isfinite(normalizedTime) || normalizedTime < 0.0f) normalizedTime = 0.0f;
    // A fade duration of 0 also ends any fade in progress, so the new state shows alone.
    EnterState(state, normalizedTime * graph_->States()[static_cast<std::size_t>(state)].Length(), 0.0f);
    return true;
}

bool Animator::CrossFade(std::string_view stateName, float duration) {
    const int state = graph_ ? graph_->FindState(stateName) : AnimatorGraph::kNone;
    if (state == AnimatorGraph::kNone) {
        log::Warning(kClass, "CrossFade", "'{}': no state '{}'", GetGameObject().Name(), stateName);
        return false;
    }
    // Finiteness is tested first because std::max would pass a NaN through, and an infinite
    // duration would make a fade that never ends.
    EnterState(state, 0.0f, std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f);
    return true;
}

const std::string& Animator::CurrentStateName() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string kNoState;
    if (!graph_ || current_.state == AnimatorGraph::kNone) return kNoState;
    return graph_->States()[static_cast<std::size_t>(current_.state)].name;
}

float Animator::NormalizedTime() const {
    if (!graph_ || current_.state == AnimatorGraph::kNone) return 0.0f;
    // Not wrapped for loops: a looping state of length 2 at time 5 reports 2.5, meaning two full
    // passes and half of the third.
    return current_.time / graph_->States()[static_cast<std::size_t>(current_.state)].Length();
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        log::Warning(kClass, "SetSpeed", "'{}': speed = {} is not >= 0; using 0", GetGameObject().Name(),
                     speed);
        // At speed 0, Step returns early: the pose holds, no events are collected and no
        // transition is followed.
        speed = 0.0f;
    }
    _speed = speed;
}

}  // namespace engine
