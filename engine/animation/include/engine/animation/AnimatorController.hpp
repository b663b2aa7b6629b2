#pragma once
/// An animator's state machine as data: named states, each with a clip (or none), bool and
/// trigger parameters, and transitions between states guarded by conditions on the parameters.
/// Compile it with AnimatorGraph::Build (or AnimationSystem::AddController) before use.

#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class AnimatorParameterType : std::uint8_t {
    Bool,     ///< holds its value until set again
    Trigger,  ///< set until a transition that tests it fires (which clears it) or it is reset
};

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::array<std::pair<AnimatorParameterType, std::string_view>, 2> values{
        {{AnimatorParameterType::Bool, "Bool"}, {AnimatorParameterType::Trigger, "Trigger"}}};
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;  ///< bools only

    static constexpr auto Fields() {
        return std::make_tuple(Field("name", &AnimatorParameter::name),
                               Field("type", &AnimatorParameter::type),
                               Field("defaultValue", &AnimatorParameter::defaultValue));
    }
};

/// A bool parameter equal to `value`, or a trigger that is set (`value` must then be true).
struct AnimatorCondition {
    std::string parameter;
    bool value = true;

    static constexpr auto Fields() {
        return std::make_tuple(Field("parameter", &AnimatorCondition::parameter),
                               Field("value", &AnimatorCondition::value));
    }
};

struct AnimatorState {
    std::string name;
    std::string clip;    ///< clip name; empty: a state without motion (bones at rest), 1 s long
    float speed = 1.0f;  ///< [Limit: >= 0] playback rate

    static constexpr auto Fields() {
        return std::make_tuple(Field("name", &AnimatorState::name), Field("clip", &AnimatorState::clip),
                               Field("speed", &AnimatorState::speed));
    }
};

struct AnimatorTransition {
    /// Name of the source state written for transitions that may fire from any state.
    static constexpr std::string_view kAnyState = "AnyState";

    std::string from;  ///< source state, or kAnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;  ///< all must hold; none: only the exit time counts
    bool hasExitTime = false;
    /// Normalized time of the source state at which the transition may fire. On a looping state
    /// below 1 it is checked once per loop, as playback passes it; otherwise from then on.
    float exitTime = 1.0f;
    float duration = 0.25f;  ///< [s] >= 0, cross-fade length; 0 switches at once
    /// Any-state transitions only: may it restart the state it leads to while already there.
    bool canTransitionToSelf = false;

    static constexpr auto Fields() {
        using T = AnimatorTransition;
        return std::make_tuple(Field("from", &T::from), Field("to", &T::to),
                               Field("conditions", &T::conditions), Field("hasExitTime", &T::hasExitTime),
                               Field("exitTime", &T::exitTime), Field("duration", &T::duration),
                               Field("canTransitionToSelf", &T::canTransitionToSelf));
    }
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// Checked in order, any-state transitions first; the first that holds fires.
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  ///< entered on start; empty: the first state

    static constexpr auto Fields() {
        using C = AnimatorController;
        return std::make_tuple(Field("name", &C::name), Field("parameters", &C::parameters),
                               Field("states", &C::states), Field("transitions", &C::transitions),
                               Field("defaultState", &C::defaultState));
    }
};

}  // namespace engine
