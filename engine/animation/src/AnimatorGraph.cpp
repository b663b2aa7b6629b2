// Compiling a controller: every name is checked once here, so that playback only follows indices.
#include "engine/animation/AnimatorGraph.hpp"

#include "engine/animation/AnimatorParameterId.hpp"
#include "engine/log/Log.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Logs faults under the source they came from. A fault never stops Build; the entry is dropped or
// given a usable value instead.
class Compiler {
  public:
    Compiler(std::string_view source) : source_(source) {}

    template <class... Args>
    void Fault(fmt::format_string<Args...> f, Args&&... args) const {
        log::Error("AnimatorGraph", "Build", "{}: {}", source_, fmt::format(f, std::forward<Args>(args)...));
    }

  private:
    std::string_view source_;
};

// Index of name in the list, appended on first sight. All states share one list, so two clips
// moving the same bone get the same index and their poses can be blended slot by slot.
int BoneIndex(std::vector<std::string>& bones, const std::string& name) {
    const auto it = std::find(bones.begin(), bones.end(), name);
    if (it != bones.end()) return static_cast<int>(it - bones.begin());
    bones.push_back(name);
    return static_cast<int>(bones.size()) - 1;
}

}  // namespace

int AnimatorGraph::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return kNone;
}

// Matches the hashed id only, so different names with one hash are not told apart here; Build
// compares the name as well.
int AnimatorGraph::FindParameter(int id) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].id == id) return static_cast<int>(i);
    return kNone;
}

// Compiles in order of dependence: parameters, states, default state, then transitions, which
// refer to the first two by index. The result is never null, even when every entry of the
// controller was left out.
std::shared_ptr<const AnimatorGraph> AnimatorGraph::Build(const AnimatorController& controller,
                                                          const AnimationClipLibrary& clips,
                                                          std::string_view source) {
    const Compiler c(source);
    auto graph = std::make_shared<AnimatorGraph>();
    graph->name_ = controller.name;

    for (std::size_t i = 0; i < controller.parameters.size(); ++i) {
        const AnimatorParameter& p = controller.parameters[i];
        const int id = AnimatorParameterId(p.name);
        if (p.name.empty()) {
            c.Fault("parameters[{}].name is empty; left out", i);
        } else if (const int other = graph->FindParameter(id); other != kNone) {
            // At run time the id is all that identifies a parameter, so of two names with the same
            // hash only the first can stay.
            c.Fault("parameters[{}].name = '{}' repeats (or shares its id with) '{}'; left out", i, p.name,
                    graph->parameters_[static_cast<std::size_t>(other)].name);
        } else {
            const bool isTrigger = p.type == AnimatorParameterType::Trigger;
            if (isTrigger && p.defaultValue)
                c.Fault("parameters[{}]: trigger '{}' cannot start set; it starts clear", i, p.name);
            graph->parameters_.push_back({p.name, id, p.type, !isTrigger && p.defaultValue});
        }
    }

    for (std::size_t i = 0; i < controller.states.size(); ++i) {
        const AnimatorState& s = controller.states[i];
        if (s.name.empty()) {
            c.Fault("states[{}].name is empty; left out", i);
            continue;
        }
        // Left-out states make graph indices differ from the controller's: with A, A, B the graph
        // holds B at 1, not 2. Later lookups therefore go through FindState.
        if (graph->FindState(s.name) != kNone) {
            c.Fault("states[{}].name = '{}' repeats an earlier state; left out", i, s.name);
            continue;
        }
        State state;
        state.name = s.name;
        state.speed = s.speed;
        if (!std::isfinite(s.speed) || s.speed < 0.0f) {
            c.Fault("states[{}].speed = {} is not >= 0; using 1", i, s.speed);
            state.speed = 1.0f;
        }
        // An empty clip name is allowed and logs nothing; such a state shows the rest pose.
        if (!s.clip.empty()) {
            state.clip = clips.Find(s.clip);
            if (!state.clip)
                c.Fault("states[{}].clip = '{}' names no clip; the state plays without motion", i, s.clip);
        }
        // trackBones[k] is the bone slot of the clip's track k; SamplePose relies on both having
        // the same order and size.
        if (state.clip)
            for (const BoneTrack& track : state.clip->tracks)
                state.trackBones.push_back(BoneIndex(graph->boneNames_, track.bone));
        graph->states_.push_back(std::move(state));
    }

    if (!graph->states_.empty()) {
        // No name given means the first state kept, which need not be the controller's first
        // entry.
        graph->defaultState_ =
            controller.defaultState.empty() ? 0 : graph->FindState(controller.defaultState);
        if (graph->defaultState_ == kNone) {
            c.Fault("defaultState = '{}' names no state; starting in '{}'", controller.defaultState,
                    graph->states_[0].name);
            graph->defaultState_ = 0;
        }
    }

    for (std::size_t i = 0; i < controller.transitions.size(); ++i) {
        const AnimatorTransition& t = controller.transitions[i];
        Transition out;
        const bool fromAny = t.from == AnimatorTransition::kAnyState;
        // kNone in from stands for any state, so an unknown name, which also gives kNone, has to
        // be told apart through fromAny.
        out.from = fromAny ? kNone : graph->FindState(t.from);
        out.to = graph->FindState(t.to);
        if (!fromAny && out.from == kNone) {
            c.Fault("transitions[{}].from = '{}' names no state; left out", i, t.from);
            continue;
        }
        if (out.to == kNone) {
            c.Fault("transitions[{}].to = '{}' names no state; left out", i, t.to);
            continue;
        }
        bool usable = true;
        for (std::size_t k = 0; k < t.conditions.size() && usable; ++k) {
            const AnimatorCondition& cond = t.conditions[k];
            const int p = graph->FindParameter(AnimatorParameterId(cond.parameter));
            // The name is compared too, since a misspelt parameter could share its hash with an
            // existing one.
            if (p == kNone || graph->parameters_[static_cast<std::size_t>(p)].name != cond.parameter) {
                c.Fault(
                    "transitions[{}].conditions[{}].parameter = '{}' names no parameter; transition left out",
                    i, k, cond.parameter);
                usable = false;
            } else if (graph->parameters_[static_cast<std::size_t>(p)].type ==
                           AnimatorParameterType::Trigger &&
                       !cond.value) {
                c.Fault(
                    "transitions[{}].conditions[{}]: trigger '{}' can only be tested for being set; "
                    "transition "
                    "left out",
                    i, k, cond.parameter);
                usable = false;
            } else {
                // p indexes the animator's values_ directly, so playback looks up no name or id.
                out.conditions.push_back({p, cond.value});
            }
        }
        // One bad condition drops the whole transition; kept without that condition, it could fire
        // when it was not meant to.
        if (!usable) continue;
        // With nothing to test, it would fire as soon as transitions are evaluated in its state.
        if (t.conditions.empty() && !t.hasExitTime) {
            c.Fault("transitions[{}] ('{}' -> '{}') has neither conditions nor an exit time; left out", i,
                    t.from, t.to);
            continue;
        }
        out.hasExitTime = t.hasExitTime;
        out.exitTime = t.exitTime;
        // Exit times count in state lengths, so the fallback of 1 is the end of the first pass.
        if (t.hasExitTime && (!std::isfinite(t.exitTime) || t.exitTime < 0.0f)) {
            c.Fault("transitions[{}].exitTime = {} is not >= 0; using 1", i, t.exitTime);
            out.exitTime = 1.0f;
        }
        out.duration = t.duration;
        if (!std::isfinite(t.duration) || t.duration < 0.0f) {
            c.Fault("transitions[{}].duration = {} is not >= 0; using 0", i, t.duration);
            out.duration = 0.0f;
        }
        out.canTransitionToSelf = t.canTransitionToSelf;
        const int index = static_cast<int>(graph->transitions_.size());
        graph->transitions_.push_back(std::move(out));
        // Both lists keep the controller's order, and EvaluateTransitions takes the first match,
        // so that order is the priority.
        if (fromAny)
            graph->anyState_.push_back(index);
        else
            graph->states_[static_cast<std::size_t>(graph->transitions_.back().from)].transitions.push_back(
                index);
    }
    return graph;
}

}  // namespace engine
