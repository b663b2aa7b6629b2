/*
 * Simulates a particle system on the CPU: emission by rate and bursts, motion under gravity, and
 * fading over life. Play starts the clock, and OnUpdate calls Simulate, which ages the living
 * particles and then lets AdvanceEmission add new ones. Stopping has two stages: emission ends
 * first, and FinishStop runs once the last particle is gone. The flags playing_, emitting_ and
 * awaitingLastParticle_ record the stage.
 */
#include "engine/render/ParticleSystem.hpp"
#include "engine/core/SystemJoin.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderScene.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine::render {

namespace {
constexpr float kGravity = 9.81f;
constexpr int kParticleLimit = 100000;

// Gives systems different seeds (12345, then 20264, and so on), so that they do not emit identical
// patterns. Relaxed order is enough, as just the uniqueness of the number matters.
std::uint32_t NextSeed() {
    static std::atomic<std::uint32_t> next{12345u};
    return next.fetch_add(7919u, std::memory_order_relaxed);
}
}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {
    particles_.reserve(static_cast<std::size_t>(maxParticles_));
}

ParticleSystem::~ParticleSystem() = default;

template <class F>
void ParticleSystem::ForEachChildSystem(F&& call) const {
    // Depth first over the transform tree; no scratch list, so no allocation.
    struct Walker {
        static void Walk(const Transform& t, F& f) {
            for (const Transform* child : t.Children()) {
                // Visits descendants at any depth, not the system itself. Callers therefore pass
                // false for withChildren, or deeper systems would be reached several times.
                if (auto* system = child->GetGameObject().GetComponent<ParticleSystem>()) f(*system);
                Walk(*child, f);
            }
        }
    };
    Walker::Walk(GetTransform(), call);
}

void ParticleSystem::Play(bool withChildren) {
    // playing_ stays true until the last particle has died, so a call during that tail does not
    // restart the system. A real restart keeps particles still alive from before.
    if (!playing_) {
        playing_ = true;
        emitting_ = true;
        awaitingLastParticle_ = false;
        time_ = 0.0f;
        emissionDebt_ = 0.0f;
    }
    if (withChildren) ForEachChildSystem([](ParticleSystem& s) { s.Play(false); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    if (withChildren) ForEachChildSystem([behavior](ParticleSystem& s) { s.Stop(false, behavior); });
    const bool wasRunning = playing_ || awaitingLastParticle_;
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
    // Stopping a system that is already at rest must not raise onStopped or run the stop action
    // again.
    if (!wasRunning) return;
    awaitingLastParticle_ = true;
    if (particles_.empty()) FinishStop();
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) ForEachChildSystem([](ParticleSystem& s) { s.Clear(false); });
    particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    bool alive = false;
    ForEachChildSystem([&alive](const ParticleSystem& s) { alive = alive || s.IsAlive(false); });
    return alive;
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
    // In world space, Emit has already stored world positions, so nothing is left to transform.
    return space_ == ParticleSpace::World ? glm::mat4(1.0f) : GetTransform().LocalToWorld();
}

void ParticleSystem::SetMaxParticles(int count) {
    if (count < 0 || count > kParticleLimit) {
        log::Error("ParticleSystem", "SetMaxParticles", "'{}': {} is outside 0..{}; kept {}",
                   GetGameObject().Name(), count, kParticleLimit, maxParticles_);
        return;
    }
    maxParticles_ = count;
    if (particles_.size() > static_cast<std::size_t>(count))
        particles_.resize(static_cast<std::size_t>(count));
    particles_.reserve(static_cast<std::size_t>(count));
}

void ParticleSystem::SetEmissionRate(float perSecond) {
    emissionRate_ = std::isfinite(perSecond) ? std::max(0.0f, perSecond) : 0.0f;
}

void ParticleSystem::SetDuration(float seconds) {
    // The lower bound keeps the loop in AdvanceEmission moving, as each cycle then uses up some
    // time.
    duration_ = std::isfinite(seconds) ? std::max(0.01f, seconds) : 5.0f;
}

void ParticleSystem::SetStartLifetime(float seconds) {
    startLifetime_ = std::isfinite(seconds) ? std::max(0.001f, seconds) : 5.0f;
}

void ParticleSystem::SetShape(float angleDegrees, float radius) {
    shapeAngle_ = std::clamp(angleDegrees, 0.0f, 180.0f);
    shapeRadius_ = std::max(0.0f, radius);
}

void ParticleSystem::SetOverLifetime(float endSizeScale, float endAlpha) {
    endSizeScale_ = std::max(0.0f, endSizeScale);
    endAlpha_ = std::clamp(endAlpha, 0.0f, 1.0f);
}

void ParticleSystem::Emit(int count) {
    const auto capacity = static_cast<std::size_t>(std::max(0, maxParticles_));
    // Requests beyond the limit are dropped: with a limit of 100 and 95 alive, asking for 20 gives
    // 5.
    const std::size_t room = capacity > particles_.size() ? capacity - particles_.size() : 0;
    const std::size_t n = std::min(room, static_cast<std::size_t>(std::max(0, count)));
    if (n == 0) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float spread = glm::radians(std::clamp(shapeAngle_, 0.0f, 180.0f));
    const float lifetime = std::max(0.001f, startLifetime_);
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    for (std::size_t i = 0; i < n; ++i) {
        // Uniform over the disc and over the cone's solid angle.
        const float r = shapeRadius_ * std::sqrt(unit(random_));
        const float a = glm::two_pi<float>() * unit(random_);
        // Solid angle is uniform in the cosine, not in the angle. At 0 degrees the direction is
        // straight along +Z; at 180 the cosine runs from 1 to -1 and covers the whole sphere.
        const float cosTheta = 1.0f - unit(random_) * (1.0f - std::cos(spread));
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = glm::two_pi<float>() * unit(random_);
        glm::vec3 position(r * std::cos(a), r * std::sin(a), 0.0f);
        glm::vec3 direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        if (space_ == ParticleSpace::World) {
            position = glm::vec3(toWorld * glm::vec4(position, 1.0f));
            // The zero w leaves out translation, and normalising removes scale, so startSpeed_ is
            // in world units.
            direction = glm::normalize(glm::vec3(toWorld * glm::vec4(direction, 0.0f)));
        }
        Particle p;
        p.position = position;
        p.velocity = direction * startSpeed_;
        p.color = p.startColor = startColor_;
        p.size = p.startSize = startSize_;
        p.remainingLifetime = p.startLifetime = lifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    const float dt = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
    glm::vec3 gravity(0.0f, -kGravity * gravityModifier_, 0.0f);
    // Gravity points down in the world, so for local simulation it is turned into the system's own
    // axes.
    if (space_ == ParticleSpace::Local) gravity = glm::inverse(GetTransform().Rotation()) * gravity;

    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) {
            // Fills the gap with the last particle instead of shifting the rest. The index stays
            // put, because the particle moved in has not been stepped yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float age = 1.0f - p.remainingLifetime / p.startLifetime;
        // Computed from the starting size, so errors do not build up: with endSizeScale_ 0 and a
        // quarter of the life gone, 75% of the size is left.
        p.size = p.startSize * (1.0f + (endSizeScale_ - 1.0f) * age);
        p.color = p.startColor;
        p.color.a = p.startColor.a * (1.0f + (endAlpha_ - 1.0f) * age);
        ++i;
    }

    // New particles come after the ageing loop, so they keep their full lifetime in this step.
    if (emitting_) AdvanceEmission(dt);
    if (awaitingLastParticle_ && !emitting_ && particles_.empty()) FinishStop();
}

void ParticleSystem::AdvanceEmission(float dt) {
    const float duration = std::max(0.01f, duration_);
    float remaining = dt;
    // Bursts fire as the playback time passes them; looping wraps the time into the next cycle.
    while (emitting_) {
        // A step ends at the cycle's end at the latest. With duration 1, time 0.9 and dt 0.3, the
        // first pass covers 0.9 to 1.0, and a looping system spends the other 0.2 in the next
        // cycle.
        const float step = std::min(remaining, duration - time_);
        const float from = time_;
        time_ += step;
        remaining -= step;
        EmitBurstsBetween(from, time_);
        // Fractions carry over: 10 per second at 0.016 s adds 0.16 a frame, so the seventh frame
        // reaches 1.12, emits one particle and keeps 0.12.
        emissionDebt_ += emissionRate_ * step;
        const int whole = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(whole);
        Emit(whole);
        if (time_ < duration) break;
        if (!looping_) {
            emitting_ = false;
            awaitingLastParticle_ = true;
            break;
        }
        time_ = 0.0f;
        if (remaining <= 0.0f) break;
    }
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
    // The interval excludes its end, so a burst on the border of two steps fires once, in the
    // later one.
    for (const ParticleBurst& burst : bursts_)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
}

void ParticleSystem::FinishStop() {
    // The flags are reset before the event, so a listener that calls Play gets a fresh run. The
    // stop action still follows.
    playing_ = false;
    awaitingLastParticle_ = false;
    onStopped.Raise();
    switch (stopAction_) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            GetWorld().Destroy(GetGameObject());
            break;
    }
}

void ParticleSystem::OnEnable() {
    if (RenderScene* scene = JoinSystem<RenderScene>(*this, "ParticleSystem", missingSystemReported_))
        scene->Add(*this);
    if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() {
    if (scene_ != nullptr) scene_->Remove(*this);
    // A hidden system keeps nothing; enabling it again starts afresh (when it plays on awake).
    particles_.clear();
    playing_ = emitting_ = awaitingLastParticle_ = false;
}

void ParticleSystem::OnUpdate(float deltaTime) {
    Simulate(deltaTime);
}

}  // namespace engine::render
