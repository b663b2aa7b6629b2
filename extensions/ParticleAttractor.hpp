#pragma once
/// Makes the particles of an effect fly into a target point (the coins that fly to the money
/// counter). While the effect plays, every frame puts each particle on the line from the target to
/// where it is, at the fraction remaining / start lifetime of the distance, so each particle
/// reaches the target exactly as it dies. The attractor's own object is active only while it plays.
/// The pull works on the system's particles in place and allocates nothing.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "extensions/ParticleSystemInvoker.hpp"

#include <functional>
#include <tuple>

namespace Corvane::Tools {

class ParticleAttractor : public engine::Component {
  public:
    using Callback = std::function<void()>;

    static constexpr auto Fields() {
        using A = ParticleAttractor;
        return std::make_tuple(engine::Field("_gameObject", &A::_gameObject),
                               engine::Field("_particleSystem", &A::_particleSystem),
                               engine::Field("_particleSystemInvoker", &A::_particleSystemInvoker));
    }

    /// The attractor's own object (its component's object when not authored).
    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::render::ParticleSystem> _particleSystem;
    engine::Handle<Extensions::ParticleSystemInvoker> _particleSystemInvoker;

    /// Restarts the effect emitting `count` particles per second [>= 0] and pulls them into
    /// `attractorTransform`. `invokeCallback` runs once, `delay` seconds [game time] after the call;
    /// from that frame on the particles are pulled. Once the effect has stopped (its duration over and
    /// its last particle gone) the own object is deactivated and then `finishCallback` runs.
    virtual void Play(int count, engine::Transform* attractorTransform, float delay, Callback invokeCallback,
                      Callback finishCallback);

    /// The current target, set by Play.
    engine::Transform* AttractorTransform() const { return _attractorTransform.Get(); }

  protected:
    void OnCreate() override;

  private:
    engine::GameObject& OwnObject() const;
    engine::Routine Attract(float delay, Callback invokeCallback, Callback finishCallback);
    void OnParticleSystemStopped() {}

    engine::Handle<engine::Transform> _attractorTransform;
};

}  // namespace Corvane::Tools
