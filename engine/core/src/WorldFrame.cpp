// One frame of the world, in the order written down in docs/frame.md.
#include "engine/core/World.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Advances the world by one frame and passes application events on to live components. Step clamps
// the incoming time, then runs async loads, the start phase, fixed steps, updates, routines and
// late updates, and leaves destruction, queued scene loads and compaction to the end, when no
// component loop is active. Loops go by index over a count taken beforehand, since callbacks may
// add components or leave null holes.
template <class F>
void World::ForEachLive(F&& call) {
    // Components added during the loop wait for their OnStart; the count is fixed up front.
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->live_ && c->started_ && c->frameCalls_) call(*c);
    }
}

void World::RunStartPhase() {
    if (pendingStart_.empty()) return;
    // Components enabled by an OnStart land in the emptied pendingStart_ and start next frame.
    startScratch_.swap(pendingStart_);
    for (std::size_t i = 0; i < startScratch_.size(); ++i) {
        Component* c = startScratch_[i];
        if (c == nullptr) continue;
        // Cleared before the checks, so SetLive can queue a component again if it was disabled
        // before starting.
        c->startQueued_ = false;
        if (!c->live_ || c->started_) continue;  // a component disabled first starts when enabled again
        c->started_ = true;
        c->OnStart();
    }
    startScratch_.clear();
}

void World::Step(float unscaledDeltaTime) {
    // NaN, infinite and negative times count as zero.
    float dt = std::isfinite(unscaledDeltaTime) ? std::max(0.0f, unscaledDeltaTime) : 0.0f;
    dt = std::min(dt, time_.maximumDeltaTime);
    time_.timeScale = std::isfinite(time_.timeScale) ? std::max(0.0f, time_.timeScale) : 1.0f;
    ++time_.frameSerial;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;

    for (auto& s : systems_) s->OnFrameBegin(*this);
    // Comes before the start phase so that components of a scene activated here get OnStart in
    // this same frame.
    StepAsyncLoads();
    RunStartPhase();

    // Fixed steps: game time is cut into steps of fixedDeltaTime; at most maxFixedStepsPerFrame
    // run, and time that would need more steps is dropped so a slow frame cannot snowball.
    const double fixed = time_.fixedDeltaTime > 0.0f ? time_.fixedDeltaTime : 0.02;
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    // With steps of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The small
    // tolerance keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-7 >= fixed && steps < time_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixed;
        time_.fixedTime += fixed;
        time_.inFixedStep = true;
        // Code reading deltaTime during a fixed step sees the step length; the frame's value is
        // put back afterwards.
        time_.deltaTime = static_cast<float>(fixed);
        ForEachLive([&](Component& c) { c.OnFixedUpdate(static_cast<float>(fixed)); });
        for (auto& s : systems_) s->OnFixedStep(*this, static_cast<float>(fixed));
        ++steps;
    }
    // Only reached with a full step left when the limit was hit: 0.09 with a limit of three leaves
    // 0.03, cut to 0.01.
    if (fixedAccumulator_ >= fixed) fixedAccumulator_ = std::fmod(fixedAccumulator_, fixed);
    // The tolerance above can leave a tiny negative remainder.
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;

    ForEachLive([&](Component& c) { c.OnUpdate(frameDelta); });
    for (auto& s : systems_) s->OnUpdate(*this, frameDelta);
    StepRoutines();
    ForEachLive([&](Component& c) { c.OnLateUpdate(frameDelta); });
    for (auto& s : systems_) s->OnLateUpdate(*this, frameDelta);

    RunDeferredDestruction();
    if (!pendingLoads_.empty()) {
        // Taken out first, so a LoadScene call made during these loads waits for the next frame's
        // end.
        auto loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        for (const auto& [index, mode] : loads) PerformLoad(index, mode);
    }
    CompactComponents();
    for (auto& s : systems_) s->OnFrameEnd(*this);
    ++time_.frameCount;
}

// Needs only a live component, so unlike the frame calls it also reaches one whose OnStart has not
// run.
void World::NotifyAppFocus(bool hasFocus) {
    for (std::size_t i = 0, n = components_.size(); i < n; ++i)
        if (Component* c = components_[i]; c != nullptr && c->live_) c->OnAppFocus(hasFocus);
}

void World::NotifyAppPause(bool paused) {
    for (std::size_t i = 0, n = components_.size(); i < n; ++i)
        if (Component* c = components_[i]; c != nullptr && c->live_) c->OnAppPause(paused);
}

void World::NotifyAppQuit() {
    for (std::size_t i = 0, n = components_.size(); i < n; ++i)
        if (Component* c = components_[i]; c != nullptr && c->live_) c->OnAppQuit();
}

}  // namespace engine
