#pragma once
// Advances the stepped service schedulers once per frame, at the frame's start, by the frame's
// real (unscaled) length: service delays are real time, so they go on while game time is stopped
// for an ad. Threaded schedulers need no driver.

#include "engine/core/World.hpp"
#include "engine/core/WorldSystem.hpp"
#include "services/common/ServiceScheduler.hpp"

#include <memory>
#include <vector>

namespace Corvane::Services {

class ServiceFrameDriver final : public engine::WorldSystem {
  public:
    /// Drives `scheduler` from the next frame on (a threaded one is not kept).
    void Add(const std::shared_ptr<ServiceScheduler>& scheduler) {
        if (scheduler && !scheduler->IsThreaded()) schedulers_.push_back(scheduler);
    }

    void OnFrameBegin(engine::World& world) override {
        const double dt = world.GetTime().unscaledDeltaTime;
        for (const auto& weak : schedulers_)
            if (auto scheduler = weak.lock()) scheduler->Advance(dt);
    }

  private:
    std::vector<std::weak_ptr<ServiceScheduler>> schedulers_;
};

}  // namespace Corvane::Services
