#pragma once
// A world with navigation over the room of MakeRoomWithWall, and helpers to run agents in it.

#include "NavTestSources.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/navigation/NavigationWorld.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

namespace engine::test {

/// The check the game's owners make before giving an agent its next destination.
inline bool Arrived(const NavMeshAgent& agent) {
    return !agent.PathPending() && agent.RemainingDistance() <= agent.StoppingDistance() &&
           (!agent.HasPath() || glm::dot(agent.Velocity(), agent.Velocity()) <= FLT_MIN);
}

class NavAgentFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        room_ = &MakeRoomWithWall(world_);
        ASSERT_TRUE(BuildRoom());
    }

    bool BuildRoom() {
        return navigation_.Build(NavMeshSourceCollector::Collect(room_->GetTransform()), settings_);
    }

    NavMeshAgent& MakeAgent(glm::vec3 position, const char* name = "Agent") {
        GameObject& go = world_.CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        return go.AddComponent<NavMeshAgent>();
    }

    /// Steps frames until `done` holds (checked before each frame); the frames taken, or -1.
    int RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 20) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return frame;
            world_.Step(kFrame);
        }
        return done() ? maxFrames : -1;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world_.Step(kFrame);
    }

    World world_;
    NavigationWorld& navigation_ = world_.AddSystem<NavigationWorld>();
    NavMeshBuildSettings settings_;
    GameObject* room_ = nullptr;
};

}  // namespace engine::test
