#pragma once
/// The animation of one world: its clip and controller libraries and the stepping of every enabled
/// Animator, after the components' OnUpdate, with the frame's game time. Add one per world:
/// `world.AddSystem<AnimationSystem>()`.

#include "engine/animation/AnimationClipLibrary.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/AnimatorGraph.hpp"
#include "engine/core/WorldSystem.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

class AnimationSystem final : public WorldSystem {
  public:
    AnimationSystem() = default;
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    AnimationClipLibrary& Clips() { return clips_; }
    const AnimationClipLibrary& Clips() const { return clips_; }

    /// Compiles `controller` against Clips() and keeps it under its name (replacing one of the same
    /// name; animators already playing the old one keep it). Faults are logged naming `source`.
    std::shared_ptr<const AnimatorGraph> AddController(const AnimatorController& controller,
                                                       std::string_view source = "code");
    /// The controller of that name, or null.
    std::shared_ptr<const AnimatorGraph> FindController(std::string_view name) const;

    /// Enabled animators being stepped.
    std::size_t AnimatorCount() const;

    void OnUpdate(World& world, float deltaTime) override;

  private:
    friend class Animator;
    void Register(Animator& animator);
    void Unregister(Animator& animator);

    AnimationClipLibrary clips_;
    std::vector<std::shared_ptr<const AnimatorGraph>> controllers_;
    std::vector<Animator*> animators_;  // null where one left during a step
    bool stepping_ = false;
    bool hasHoles_ = false;
};

}  // namespace engine
