#pragma once
/// A particle emitter simulated on the CPU every frame (game time) and drawn as camera-facing
/// billboards in the transparent pass. Particles leave along the transform's +Z, spread over a
/// cone of `ShapeAngle()` degrees from a disc of `ShapeRadius()`.
///
/// States: stopped → Play() → playing (emitting until `Duration()` ends, or forever when looping)
/// → not emitting while the last particles live → stopped. Stop() ends emission at once (the
/// living particles finish, or vanish with StopEmittingAndClear). `onStopped` is raised once each
/// time the system has stopped and its last particle has died; then the stop action applies.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::render {

class RenderScene;

struct Particle {
    glm::vec3 position{0.0f};  ///< in the system's simulation space
    glm::vec3 velocity{0.0f};  ///< units per second, simulation space
    Color color{};             ///< current colour (start colour faded over the lifetime)
    Color startColor{};
    float size = 1.0f;  ///< current diameter, world units
    float startSize = 1.0f;
    float remainingLifetime = 0.0f;  ///< seconds left; the particle dies at 0
    float startLifetime = 1.0f;      ///< seconds it was born with [Limit: > 0]
};

struct ParticleBurst {
    float time = 0.0f;  ///< seconds into each cycle
    int count = 10;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_time", &ParticleBurst::time),
                               engine::Field("_count", &ParticleBurst::count));
    }
};

enum class ParticleSpace { Local, World };
enum class ParticleStopAction { None, Disable, Destroy };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShape { Disc, Square };

class ParticleSystem final : public Component {
  public:
    ParticleSystem();
    ~ParticleSystem() override;

    static constexpr auto Fields() {
        using P = ParticleSystem;
        return std::make_tuple(
            engine::Field("_duration", &P::duration_), engine::Field("_looping", &P::looping_),
            engine::Field("_playOnAwake", &P::playOnAwake_),
            engine::Field("_startLifetime", &P::startLifetime_),
            engine::Field("_startSpeed", &P::startSpeed_), engine::Field("_startSize", &P::startSize_),
            engine::Field("_startColor", &P::startColor_),
            engine::Field("_gravityModifier", &P::gravityModifier_),
            engine::Field("_maxParticles", &P::maxParticles_),
            engine::Field("_emissionRate", &P::emissionRate_), engine::Field("_bursts", &P::bursts_),
            engine::Field("_shapeAngle", &P::shapeAngle_), engine::Field("_shapeRadius", &P::shapeRadius_),
            engine::Field("_simulationSpace", &P::space_), engine::Field("_endSizeScale", &P::endSizeScale_),
            engine::Field("_endAlpha", &P::endAlpha_), engine::Field("_renderShape", &P::shape_),
            engine::Field("_stopAction", &P::stopAction_));
    }

    /// Raised when the system has stopped and its last particle has died.
    Event<> onStopped;

    /// Starts emitting (no effect while playing). With children, child systems start too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes every living particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, as far as `MaxParticles()` leaves room.
    void Emit(int count);
    /// Advances the simulation; the frame calls this with the game's delta time.
    void Simulate(float deltaTime);

    /// Playing: started and not stopped, including the time its last particles live on after a
    /// non-looping duration ended.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    /// Emitting or holding particles (children included when asked).
    bool IsAlive(bool withChildren = true) const;

    std::size_t ParticleCount() const { return particles_.size(); }
    /// Living particles; the attractor and effects may move them in place.
    std::span<Particle> Particles() { return particles_; }
    std::span<const Particle> Particles() const { return particles_; }
    /// Simulation space to world.
    glm::mat4 SimulationToWorld() const;

    int MaxParticles() const { return maxParticles_; }
    /// [Limit: 0..100000] Reserves room for that many at once.
    void SetMaxParticles(int count);
    /// Particles per second while emitting [Limit: >= 0].
    float EmissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond);
    float Duration() const { return duration_; }
    void SetDuration(float seconds);
    bool Looping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds);
    float StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    float StartSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    const Color& StartColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    /// Multiplies the world's gravity (9.81 down); 0 floats.
    float GravityModifier() const { return gravityModifier_; }
    void SetGravityModifier(float modifier) { gravityModifier_ = modifier; }
    /// Cone half-angle in degrees around +Z, and the radius of the emitting disc.
    float ShapeAngle() const { return shapeAngle_; }
    float ShapeRadius() const { return shapeRadius_; }
    void SetShape(float angleDegrees, float radius);
    /// Size and alpha multipliers reached at the end of a particle's life (linear from 1).
    void SetOverLifetime(float endSizeScale, float endAlpha);
    float EndSizeScale() const { return endSizeScale_; }
    float EndAlpha() const { return endAlpha_; }
    std::vector<ParticleBurst>& Bursts() { return bursts_; }
    ParticleSpace SimulationSpace() const { return space_; }
    void SetSimulationSpace(ParticleSpace space) { space_ = space; }
    ParticleShape RenderShape() const { return shape_; }
    void SetRenderShape(ParticleShape shape) { shape_ = shape; }
    ParticleStopAction StopAction() const { return stopAction_; }
    void SetStopAction(ParticleStopAction action) { stopAction_ = action; }
    /// Game seconds into the current cycle.
    float PlaybackTime() const { return time_; }
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

  private:
    friend class RenderScene;
    template <class F>
    void ForEachChildSystem(F&& call) const;
    void AdvanceEmission(float deltaTime);
    void EmitBurstsBetween(float from, float to);
    void FinishStop();

    float duration_ = 5.0f;
    bool looping_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.0f;
    float startSpeed_ = 5.0f;
    float startSize_ = 1.0f;
    Color startColor_{};
    float gravityModifier_ = 0.0f;
    int maxParticles_ = 1000;
    float emissionRate_ = 10.0f;
    std::vector<ParticleBurst> bursts_;
    float shapeAngle_ = 25.0f;
    float shapeRadius_ = 1.0f;
    ParticleSpace space_ = ParticleSpace::Local;
    float endSizeScale_ = 1.0f;
    float endAlpha_ = 1.0f;
    ParticleShape shape_ = ParticleShape::Disc;
    ParticleStopAction stopAction_ = ParticleStopAction::None;

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float time_ = 0.0f;
    float emissionDebt_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool awaitingLastParticle_ = false;  // stopped or ended; onStopped follows the last particle
    RenderScene* scene_ = nullptr;
    bool missingSystemReported_ = false;
};

}  // namespace engine::render

template <>
struct engine::EnumNames<engine::render::ParticleSpace> {
    static constexpr std::array<std::pair<engine::render::ParticleSpace, std::string_view>, 2> values{
        {{engine::render::ParticleSpace::Local, "Local"}, {engine::render::ParticleSpace::World, "World"}}};
};
template <>
struct engine::EnumNames<engine::render::ParticleStopAction> {
    static constexpr std::array<std::pair<engine::render::ParticleStopAction, std::string_view>, 3> values{
        {{engine::render::ParticleStopAction::None, "None"},
         {engine::render::ParticleStopAction::Disable, "Disable"},
         {engine::render::ParticleStopAction::Destroy, "Destroy"}}};
};
template <>
struct engine::EnumNames<engine::render::ParticleShape> {
    static constexpr std::array<std::pair<engine::render::ParticleShape, std::string_view>, 2> values{
        {{engine::render::ParticleShape::Disc, "Disc"}, {engine::render::ParticleShape::Square, "Square"}}};
};
