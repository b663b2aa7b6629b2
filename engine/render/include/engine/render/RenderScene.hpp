#pragma once
/// The world's rendering state: the enabled cameras, mesh renderers and particle systems (they
/// register themselves while enabled), the light and the static batches. It draws nothing by
/// itself; a FramePlanner turns it into a frame and the Renderer draws that with GL. Add one per
/// world: `world.AddSystem<engine::render::RenderScene>(world)`.

#include "engine/core/WorldSystem.hpp"
#include "engine/render/StaticBatcher.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace engine {
class World;
}

namespace engine::render {

class Camera;
class MeshRenderer;
class ParticleSystem;

class RenderScene final : public WorldSystem {
  public:
    /// Picks up the components already enabled in `world`.
    explicit RenderScene(World& world);
    ~RenderScene() override;
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;

    /// The world's screen in pixels; every camera's conversions use it.
    glm::vec2 ScreenSize() const;
    World& GetWorld() const { return world_; }

    /// Unit vector from the surfaces towards the light (the lit side of the toon shade).
    const glm::vec3& TowardsLight() const { return towardsLight_; }
    void SetTowardsLight(const glm::vec3& direction);

    /// In registration order; the planner orders cameras by depth.
    std::span<Camera* const> Cameras() const { return cameras_; }
    std::span<MeshRenderer* const> Renderers() const { return renderers_; }
    std::span<ParticleSystem* const> ParticleSystems() const { return particleSystems_; }

    const StaticBatcher& StaticBatches() const { return batcher_; }
    void MarkStaticBatchesDirty() { batcher_.MarkDirty(); }
    /// Brings the static batches up to date (the planner calls it once per frame).
    void UpdateStaticBatches() { batcher_.Update(renderers_); }

  private:
    friend class Camera;
    friend class MeshRenderer;
    friend class ParticleSystem;
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<ParticleSystem*> particleSystems_;
    World& world_;
    StaticBatcher batcher_;
    glm::vec3 towardsLight_;
};

}  // namespace engine::render
