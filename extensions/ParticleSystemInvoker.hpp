#pragma once
/// Relays the stop of a particle effect as an event: raised once each time the system has stopped
/// and its last particle has died. On creation the system's stop action is set to none, so the
/// stop is only reported (the object is neither disabled nor destroyed).

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <tuple>

namespace Corvane::Extensions {

class ParticleSystemInvoker : public engine::Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_particleSystem", &ParticleSystemInvoker::_particleSystem));
    }

    /// The relayed system; found on the same object when not authored.
    engine::Handle<engine::render::ParticleSystem> _particleSystem;

    engine::Event<> onStopped;

  protected:
    void OnCreate() override;

  private:
    void OnParticleSystemStopped() { onStopped.Raise(); }
};

}  // namespace Corvane::Extensions
