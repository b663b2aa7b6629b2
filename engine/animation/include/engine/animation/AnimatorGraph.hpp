#pragma once
/// A compiled AnimatorController: names resolved to indices, clips resolved from a library and
/// the bones the clips drive gathered into one list. Immutable and shared by every animator that
/// plays it.

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimationClipLibrary.hpp"
#include "engine/animation/AnimatorController.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorGraph {
  public:
    static constexpr int kNone = -1;
    static constexpr float kClipLessStateLength = 1.0f;  ///< [s] length of a state without a clip

    struct Parameter {
        std::string name;
        int id = 0;  ///< AnimatorParameterId(name)
        AnimatorParameterType type = AnimatorParameterType::Bool;
        bool defaultValue = false;
    };
    struct Condition {
        int parameter = 0;  ///< index into Parameters()
        bool value = true;
    };
    struct Transition {
        int from = kNone;  ///< kNone: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  ///< null: no motion
        float speed = 1.0f;
        std::vector<int> trackBones;   ///< per clip track: index into BoneNames()
        std::vector<int> transitions;  ///< indices into Transitions() leaving this state, in order

        float Length() const { return clip ? clip->length : kClipLessStateLength; }
        bool Loops() const { return clip && clip->loop; }
    };

    /// Compiles `controller`. Faults are logged as errors naming `source` and the field (for
    /// example "hero: transitions[2].to = 'Rnu' names no state"); the faulty transition, condition
    /// or clip is left out and the rest still works. Never null.
    static std::shared_ptr<const AnimatorGraph> Build(const AnimatorController& controller,
                                                      const AnimationClipLibrary& clips,
                                                      std::string_view source = "controller");

    const std::string& Name() const { return name_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<State>& States() const { return states_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    /// Indices into Transitions() that may fire from any state, in order.
    const std::vector<int>& AnyStateTransitions() const { return anyState_; }
    /// kNone when there are no states.
    int DefaultState() const { return defaultState_; }
    /// Every bone some clip of the graph drives.
    const std::vector<std::string>& BoneNames() const { return boneNames_; }

    int FindState(std::string_view name) const;
    /// Index of the parameter with this id, or kNone.
    int FindParameter(int id) const;

  private:
    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<int> anyState_;
    std::vector<std::string> boneNames_;
    int defaultState_ = kNone;
};

}  // namespace engine
