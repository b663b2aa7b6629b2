// One frame of the world, in the order written down in docs/frame.md.
#include "engine/core/World.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

template <class F>
void World::RunFrameList(int list, F&& call) {
    // Components added during the loop wait for their OnStart; the count is fixed up front.
    std::vector<Component*>& components = frameLists_[list];
    const auto hook = static_cast<std::uint8_t>(1u << list);
    for (std::size_t i = 0, n = components.size(); i < n; ++i) {
        Component* c = components[i];
        if (c == nullptr || !c->live_ || !c->started_) continue;
        call(*c);
        // Still in its slot (not destroyed by the call) and the call reached the empty hook.
        if (components[i] == c && (c->unusedHooks_ & hook) != 0) {
            components[i] = nullptr;
            frameListsHaveHoles_ = true;
        }
    }
}

void World::RunStartPhase() {
    // Components queued by these OnStart calls start in the next frame.
    const std::size_t count = pendingStart_.size();
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i];
        if (c == nullptr) continue;
        pendingStart_[i] = nullptr;
        c->startQueued_ = false;
        if (!c->live_ || c->started_) continue;  // a component disabled first starts when enabled again
        c->started_ = true;
        c->OnStart();
    }
    // Keep what was queued meanwhile, at the front.
    std::size_t write = 0;
    for (std::size_t i = count; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c == nullptr) continue;
        c->startSlot_ = write;
        pendingStart_[write++] = c;
    }
    pendingStart_.resize(write);
}

void World::Step(float unscaledDeltaTime) {
    float dt = std::isfinite(unscaledDeltaTime) ? std::max(0.0f, unscaledDeltaTime) : 0.0f;
    dt = std::min(dt, time_.maximumDeltaTime);
    time_.timeScale = std::isfinite(time_.timeScale) ? std::max(0.0f, time_.timeScale) : 1.0f;
    ++time_.frameSerial;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;

    for (auto& s : systems_) s->OnFrameBegin(*this);
    StepAsyncLoads();
    RunStartPhase();

    // Fixed steps: game time is cut into steps of fixedDeltaTime; at most maxFixedStepsPerFrame
    // run, and time that would need more steps is dropped so a slow frame cannot snowball.
    const double fixed = time_.fixedDeltaTime > 0.0f ? time_.fixedDeltaTime : 0.02;
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= fixed && steps < time_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixed;
        time_.fixedTime += fixed;
        time_.inFixedStep = true;
        time_.deltaTime = static_cast<float>(fixed);
        RunFrameList(kFixedList, [&](Component& c) { c.OnFixedUpdate(static_cast<float>(fixed)); });
        for (auto& s : systems_) s->OnFixedStep(*this, static_cast<float>(fixed));
        ++steps;
    }
    if (fixedAccumulator_ >= fixed) fixedAccumulator_ = std::fmod(fixedAccumulator_, fixed);
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;

    RunFrameList(kUpdateList, [&](Component& c) { c.OnUpdate(frameDelta); });
    for (auto& s : systems_) s->OnUpdate(*this, frameDelta);
    StepRoutines();
    RunFrameList(kLateList, [&](Component& c) { c.OnLateUpdate(frameDelta); });
    for (auto& s : systems_) s->OnLateUpdate(*this, frameDelta);

    RunDeferredDestruction();
    if (!pendingLoads_.empty()) {
        auto loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        for (const auto& [index, mode] : loads) PerformLoad(index, mode);
    }
    CompactComponents();
    CompactFrameLists();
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
