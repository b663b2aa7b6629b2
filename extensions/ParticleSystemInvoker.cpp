#include "extensions/ParticleSystemInvoker.hpp"

#include "engine/core/GameObject.hpp"

namespace Corvane::Extensions {

void ParticleSystemInvoker::OnCreate() {
    if (!_particleSystem)
        _particleSystem =
            engine::Handle<engine::render::ParticleSystem>(GetComponent<engine::render::ParticleSystem>());
    auto* system = _particleSystem.Get();
    if (system == nullptr) return;
    system->SetStopAction(engine::render::ParticleStopAction::None);
    system->onStopped.Resubscribe<&ParticleSystemInvoker::OnParticleSystemStopped>(this);
}

}  // namespace Corvane::Extensions
