#pragma once
// Ties service schedulers to the world: a stepped one is advanced once per frame, at the frame's
// start, by the frame's real (unscaled) length, since service delays are real time and go on while
// game time is stopped for an ad; and every scheduler is shut down when the world ends, so no
// service thread calls into objects that end with it. Add it before the composition root.

#include "engine/core/World.hpp"
#include "engine/core/WorldSystem.hpp"
#include "services/common/ServiceScheduler.hpp"

#include <memory>
#include <vector>

namespace Corvane::Services {

class ServiceFrameDriver final : public engine::WorldSystem {
  public:
    ServiceFrameDriver() = default;
    ~ServiceFrameDriver() override {
        for (const auto& weak : schedulers_)
            if (auto scheduler = weak.lock()) scheduler->Shutdown();
    }
    ServiceFrameDriver(const ServiceFrameDriver&) = delete;
    ServiceFrameDriver& operator=(const ServiceFrameDriver&) = delete;

    void Add(const std::shared_ptr<ServiceScheduler>& scheduler) {
        if (scheduler) schedulers_.push_back(scheduler);
    }

    void OnFrameBegin(engine::World& world) override {
        const double dt = world.GetTime().unscaledDeltaTime;
        for (const auto& weak : schedulers_)
            if (auto scheduler = weak.lock(); scheduler && !scheduler->IsThreaded()) scheduler->Advance(dt);
    }

  private:
    std::vector<std::weak_ptr<ServiceScheduler>> schedulers_;
};

}  // namespace Corvane::Services
