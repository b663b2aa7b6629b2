#pragma once
/// Plays an AnimatorGraph on the bones below its object: keeps the parameters, runs the state
/// machine, cross-fades between states, fires animation events and writes the bones' local
/// positions and rotations. Stepped by the world's AnimationSystem with game time, after the
/// components' OnUpdate, so parameters set in OnUpdate count the same frame.
///
/// A disabled animator holds its pose: it neither advances nor writes bones; enabled again it
/// goes on from where it was. Bones are found by name anywhere below the object (first match,
/// depth first); bones that some clip drives but the current state does not are put at rest.

#include "engine/animation/AnimatorGraph.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationSystem;
struct AnimationEvent;

class Animator final : public Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(Field("_controller", &Animator::_controller),
                               Field("_speed", &Animator::_speed));
    }

    Animator() = default;
    ~Animator() override;

    // --- Controller ----------------------------------------------------------------------------
    /// Plays `graph` from its default state with default parameters, binding its bones now.
    void SetController(std::shared_ptr<const AnimatorGraph> graph);
    const std::shared_ptr<const AnimatorGraph>& Controller() const { return graph_; }
    /// Looks the bones up again and takes their current local pose as the rest pose.
    void Rebind();

    // --- Parameters ----------------------------------------------------------------------------
    /// Unknown names (and type mismatches) are logged once per animator and parameter and ignored.
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    /// False for unknown parameters. A trigger reads true while set.
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;

    // --- States --------------------------------------------------------------------------------
    /// Jumps straight to a state at `normalizedTime` (0 = its start), ending any cross-fade.
    /// False, with a warning, for a state the controller lacks.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    /// Cross-fades to a state over `duration` seconds from its start.
    bool CrossFade(std::string_view stateName, float duration);
    /// The state the machine is in (during a cross-fade: the one being faded to); empty without one.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
    /// Time in the current state over its length; keeps growing past 1 (loops count up).
    float NormalizedTime() const;
    bool IsInTransition() const { return fading_; }

    /// [Limit: >= 0] multiplies the time the animator advances by.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    /// Advances by `deltaTime` seconds: state times, transitions, events, then the bones.
    /// The AnimationSystem calls it every frame; does nothing while disabled.
    void Step(float deltaTime);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

  private:
    friend class AnimationSystem;

    struct Playback {
        int state = AnimatorGraph::kNone;
        float time = 0.0f;  // [s] since the state was entered, not wrapped
        bool fresh = true;  // not advanced yet: events at its start time still fire
    };
    struct BonePose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void Join();
    void ResolveController();
    int ParameterIndex(int id, std::string_view name, const char* method) const;
    void Write(int id, std::string_view name, AnimatorParameterType type, bool value);
    void WarnOnce(int id, const char* method, std::string_view message) const;

    // Playback (AnimatorPlayback.cpp).
    void Advance(Playback& playback, float deltaTime);
    void EvaluateTransitions(float previousTime, bool wasFresh);
    bool ConditionsHold(const AnimatorGraph::Transition& transition) const;
    bool ExitTimeReached(const AnimatorGraph::Transition& transition, float previousTime,
                         bool wasFresh) const;
    void Fire(const AnimatorGraph::Transition& transition);
    void EnterState(int state, float time, float fadeDuration);
    void CollectEvents(const Playback& playback, float from, float to);
    void SamplePose(const Playback& playback, std::vector<BonePose>& out) const;
    void ApplyPose();
    void DispatchEvents();

    std::string _controller;  // name of a controller registered with the AnimationSystem
    float _speed = 1.0f;

    AnimationSystem* system_ = nullptr;
    bool missingSystemLogged_ = false;
    bool noReceiverLogged_ = false;
    std::shared_ptr<const AnimatorGraph> graph_;
    std::vector<bool> values_;  // per graph parameter
    Playback current_;
    Playback fadeFrom_;
    bool fading_ = false;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;

    std::vector<Handle<Transform>> bones_;  // per graph bone
    std::vector<BonePose> rest_;
    std::vector<BonePose> pose_;
    std::vector<BonePose> fadePose_;
    std::vector<const AnimationEvent*> pendingEvents_;
    mutable std::vector<int> warned_;  // parameter ids already complained about
};

}  // namespace engine
