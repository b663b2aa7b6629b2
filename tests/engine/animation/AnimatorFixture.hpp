#pragma once
// A world with animation and an object "Rig" carrying one bone "Bone", plus clips whose poses are
// easy to recognise: each moves the bone along x at 1 m/s from a start value.

#include "engine/animation/AnimationEventReceiver.hpp"
#include "engine/animation/AnimationSystem.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/ClipBuilder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

/// Records the function names of the events it receives.
class EventLog final : public Component, public IAnimationEventReceiver {
  public:
    std::vector<std::string> calls;
    void OnAnimationEvent(const AnimationEvent& event) override { calls.push_back(event.function); }
};

/// A clip moving "Bone" from x = start to x = start + length over its length.
inline AnimationClip Slide(const char* name, float start, float length = 1.0f, bool loop = false) {
    return ClipBuilder(name, length, loop)
        .Move("Bone", {{0.0f, {start, 0.0f, 0.0f}}, {length, {start + length, 0.0f, 0.0f}}})
        .Build();
}

class AnimatorFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        rig_ = &world_.CreateGameObject("Rig");
        bone_ = &world_.CreateGameObject("Bone", &rig_->GetTransform()).GetTransform();
        bone_->SetLocalPosition({-1.0f, 0.0f, 0.0f});  // the rest pose
        animator_ = &rig_->AddComponent<Animator>();
        events_ = &rig_->AddComponent<EventLog>();
    }

    /// Compiles `controller` against the system's clips and gives it to the rig's animator.
    void Use(const AnimatorController& controller) {
        animator_->SetController(AnimatorGraph::Build(controller, system_.Clips(), "test"));
    }

    void Step(float seconds) { world_.Step(seconds); }
    float BoneX() const { return bone_->LocalPosition().x; }

    World world_;
    AnimationSystem& system_ = world_.AddSystem<AnimationSystem>();
    GameObject* rig_ = nullptr;
    Transform* bone_ = nullptr;
    Animator* animator_ = nullptr;
    EventLog* events_ = nullptr;
};

}  // namespace engine::test
