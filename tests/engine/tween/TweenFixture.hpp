#pragma once
// A world with a tween system, stepped in frames of 1/16 s (exact in binary, so times add up
// exactly), and a journal of labelled events with the game time at which they happened.

#include "engine/core/World.hpp"
#include "engine/tween/TweenSystem.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine::tween::test {

inline constexpr float kFrame = 1.0f / 16.0f;

class TweenFixture : public ::testing::Test {
  protected:
    /// Runs frames of kFrame until `seconds` of real time have passed.
    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    double Now() const { return world.GetTime().time; }

    /// A callback that notes `label` in the journal.
    TweenCallback Note(std::string label) {
        return [this, label = std::move(label)] { journal.push_back(label); };
    }
    /// A linear 0 -> 1 tween of `value` over `duration` seconds.
    TweenHandle Linear(float& value, float duration) {
        return tweens.To(&value, 1.0f, duration).SetEase(Ease::Linear);
    }

    World world;
    TweenSystem& tweens = world.AddSystem<TweenSystem>();
    std::vector<std::string> journal;
};

}  // namespace engine::tween::test
