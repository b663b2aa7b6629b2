#pragma once
/// A small scene for eyeballing and measuring the renderer: a furnished 50-piece house (static,
/// one shared material per surface kind, as the colour themes expect), figures walking in it with
/// vision cones rebuilt every frame, a coin fountain and a top-down camera. Used by the render
/// benchmark, the demo screenshot and tests; the developer menu may show it too.

#include "engine/core/Color.hpp"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace engine::render {
class Camera;
class Material;
class Mesh;
class ParticleSystem;
}  // namespace engine::render

namespace Corvane::Pilfero::Game::Looks {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::World;
using engine::render::Camera;
using engine::render::Material;
using engine::render::Mesh;
using engine::render::ParticleSystem;

struct DemoSceneOptions {
    int characters = 10;    ///< figures, each with a vision cone [Limit: 0..64]
    bool particles = true;  ///< a looping coin fountain
};

class DemoScene {
  public:
    /// Builds the scene in `world` (which needs a RenderScene system to be drawn).
    DemoScene(World& world, const DemoSceneOptions& options = {});
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    /// Walks the figures along their circles at game time `seconds` and rebuilds every cone mesh
    /// (as a field of view does each frame). Allocates nothing after the first call.
    void Update(float seconds);

    Camera& MainCamera() const { return *camera_; }
    const std::shared_ptr<Material>& WallMaterial() const { return walls_; }
    const std::shared_ptr<Material>& FloorMaterial() const { return floor_; }
    const std::shared_ptr<Material>& ConeMaterial() const { return cones_; }
    int HousePieces() const { return housePieces_; }
    std::size_t ConeCount() const { return coneMeshes_.size(); }
    /// Centre of the house floor, world space.
    glm::vec3 HouseCentre() const;

  private:
    void BuildHouse(World& world);
    void BuildFigures(World& world, int count);
    void RebuildCone(Mesh& mesh, float phase);

    std::shared_ptr<Material> walls_, floor_, furniture_, figures_, cones_, coins_;
    Camera* camera_ = nullptr;
    std::vector<Transform*> walkers_;
    std::vector<std::shared_ptr<Mesh>> coneMeshes_;
    std::vector<glm::vec3> conePoints_;
    std::vector<Color> coneColors_;
    std::vector<std::uint32_t> coneIndices_;
    int housePieces_ = 0;
};

}  // namespace Corvane::Pilfero::Game::Looks
