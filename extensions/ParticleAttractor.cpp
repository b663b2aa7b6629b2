#include "extensions/ParticleAttractor.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/ParticleAttraction.hpp"

#include <utility>

namespace Corvane::Tools {

using engine::render::ParticleSystem;

// Falls back to the component's object when the authored handle is unset or its object is gone.
engine::GameObject& ParticleAttractor::OwnObject() const {
    engine::GameObject* own = _gameObject.Get();
    return own != nullptr ? *own : GetGameObject();
}

void ParticleAttractor::OnCreate() {
    if (auto* invoker = _particleSystemInvoker.Get()) {
        invoker->onStopped.Resubscribe<&ParticleAttractor::OnParticleSystemStopped>(this);
    }
    OwnObject().SetActive(false);
}

void ParticleAttractor::Play(int count, engine::Transform* attractorTransform, float delay,
                             Callback invokeCallback, Callback finishCallback) {
    ParticleSystem* system = _particleSystem.Get();
    if (system != nullptr) {
        system->Stop(true, engine::render::ParticleStopBehavior::StopEmittingAndClear);
        system->Clear();
    } else {
        // The routine still starts: it waits the delay, runs `invokeCallback`, leaves the loop on
        // its first pass and runs `finishCallback`.
        engine::log::Warning("ParticleAttractor", "Play", "'{}': no particle system; only the callbacks run",
                             GetGameObject().Name());
    }
    _attractorTransform = engine::Handle<engine::Transform>(attractorTransform);
    OwnObject().SetActive(true);
    if (system != nullptr) {
        // `count` is a rate, not a total: 20 over half a second of emission yields about 10
        // particles.
        system->SetEmissionRate(static_cast<float>(count));
        system->Play();
    }
    StartRoutine(Attract(delay, std::move(invokeCallback), std::move(finishCallback)));
}

engine::Routine ParticleAttractor::Attract(float delay, Callback invokeCallback, Callback finishCallback) {
    co_await engine::WaitSeconds{delay};
    // Calling an empty std::function throws, so both callbacks are optional only through these
    // checks.
    if (invokeCallback) invokeCallback();
    // The pull runs after the system simulated this frame (components update before routines run).
    for (;;) {
        // Looked up again each frame, because the system may be destroyed during the wait.
        ParticleSystem* system = _particleSystem.Get();
        if (system == nullptr || !system->IsPlaying()) break;
        // If the target is destroyed, the pull stops but the loop still waits for the effect to
        // end.
        if (engine::Transform* target = _attractorTransform.Get())
            engine::render::PullParticlesTowards(*system, target->Position());
        co_await engine::WaitNextFrame{};
    }
    // Deactivating ends this routine at its next wait; the rest of this step still runs.
    OwnObject().SetActive(false);
    if (finishCallback) finishCallback();
}

}  // namespace Corvane::Tools
