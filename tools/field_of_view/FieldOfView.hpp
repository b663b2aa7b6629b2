#pragma once
// A cone of vision on the floor plane. Every fixed step it looks for targets (colliders on the
// target layers) inside the cone with no obstacle in between and reports each one that comes into
// or drops out of view; every frame, after the frame's updates, it redraws a flat fan that shows
// the cone cut off by the obstacles, so a player sees exactly where its owner can see.
//
// Targets and obstacles are chosen by layer masks; trigger volumes neither count as targets nor
// block sight. A target is the transform of a seen collider, reported once however many of its
// colliders are seen. The fan is traced by rays (`_meshResolution` per degree), with extra rays
// bisecting towards each obstacle corner between two rays; it is written into the same mesh
// arrays every frame, so a steady cone allocates nothing. The fan's rays test only the obstacles
// whose bounds touch the fan's, gathered once per rebuild.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/physics/QueryTypes.hpp"
#include "engine/physics/RayRegion.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "tools/field_of_view/ViewCastInfo.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class PhysicsWorld;
}

namespace Corvane::Tools {

class FieldOfView final : public engine::Component {
  public:
    /// Size of the reused query buffers: targets seen per search, hits per ray.
    static constexpr std::size_t kBufferSize = 16;

    /// A target came into view (true) or dropped out of view (false).
    engine::Event<engine::Transform*, bool> onDetectTarget;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::Transform> _transform;  ///< the apex and facing; this object's own when unset
    float _viewRadius = 7.5f;                      ///< [world units] > 0, reach before scaling
    float _viewAngle = 45.0f;                      ///< [degrees] full opening angle
    std::uint32_t _targetMask = 0;                 ///< layers that hold targets
    std::uint32_t _obstacleMask = 0;               ///< layers that block sight
    /// [rays per degree] `_meshResolution` × `_viewAngle` must be at least 0.5 (one step)
    float _meshResolution = 3.0f;
    std::int32_t _edgeResolveIterations = 4;  ///< [>= 0] bisection steps towards an obstacle edge
    float _edgeDstThreshold = 0.5f;           ///< [world units] hits farther apart are different surfaces
    float _maskCutawayDst = 0.1f;             ///< [world units] outer vertices pushed along local +Z
    engine::Handle<engine::render::MeshRenderer> _viewMeshFilter;  ///< receives the cone mesh
    engine::Handle<engine::render::MeshRenderer>
        _meshRenderer;  ///< drawn while active; the filter when unset

    static constexpr auto Fields() {
        using engine::Field;
        using F = FieldOfView;
        return std::make_tuple(
            Field("_gameObject", &F::_gameObject), Field("_transform", &F::_transform),
            Field("_viewRadius", &F::_viewRadius), Field("_viewAngle", &F::_viewAngle),
            Field("_targetMask", &F::_targetMask), Field("_obstacleMask", &F::_obstacleMask),
            Field("_meshResolution", &F::_meshResolution),
            Field("_edgeResolveIterations", &F::_edgeResolveIterations),
            Field("_edgeDstThreshold", &F::_edgeDstThreshold), Field("_maskCutawayDst", &F::_maskCutawayDst),
            Field("_viewMeshFilter", &F::_viewMeshFilter), Field("_meshRenderer", &F::_meshRenderer));
    }

    FieldOfView() = default;

    /// Restart(false).
    void Initialize();
    /// Stops seeing and drawing, white, radius factor 1; every target still in view is reported
    /// lost, in order.
    void Restart(bool full);
    /// Seeing (fixed steps), drawing (late updates) and the renderer, on or off together.
    void SetActive(bool value);

    /// The cone's colour; the current mesh is recoloured at once (alpha included), and every
    /// rebuild uses its red, green and blue with a fading alpha.
    void SetColor(const engine::Color& color);
    /// [>= 0] multiplies `_viewRadius` for both seeing and drawing.
    void SetFactor(float radiusValue) { radiusFactor_ = radiusValue; }

    /// (sin a, 0, cos a) for a yaw of a degrees; with `angleIsGlobal` false the apex's yaw is added.
    glm::vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

    float GetViewRadius() const { return _viewRadius; }
    float GetViewAngle() const { return _viewAngle; }
    float RadiusFactor() const { return radiusFactor_; }
    const engine::Color& CurrentColor() const { return currentMeshColor_; }
    /// Targets seen at the last search, in the order they were found.
    std::span<const engine::Handle<engine::Transform>> VisibleTargets() const { return visibleTargets_; }
    /// The cone's outline at the last rebuild, left edge to right edge, world space.
    std::span<const glm::vec3> ViewPoints() const { return viewPoints_; }
    /// The mesh, named "View Mesh" (made when the component is created).
    const std::shared_ptr<engine::render::Mesh>& ViewMesh() const { return viewMesh_; }

    /// One search for targets within `radius` of the apex; raises the events of what changed.
    void FindVisibleTargets(float radius);
    /// Rebuilds the fan for the given opening angle and reach.
    void DrawFieldOfView(float viewAngle, float viewRadius);

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedUpdate(float fixedDeltaTime) override;
    void OnLateUpdate(float deltaTime) override;

  private:
    engine::Transform& Apex() const;
    engine::render::MeshRenderer* Renderer() const;
    engine::PhysicsWorld* Physics();
    /// The nearest obstacle along the world yaw `globalAngle`, within `radius`.
    ViewCastInfo ViewCast(float globalAngle, float radius);
    /// Gathers the obstacles around the fan from yaw `fromAngle` to `toAngle` [degrees] of reach
    /// `radius`, which the fan's rays then test alone.
    void GatherFanObstacles(const glm::vec3& apex, float fromAngle, float toAngle, float radius);
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast, float radius);
    /// Writes the fan over `viewPoints_` into the mesh.
    void WriteMesh(float viewRadius);

    std::vector<engine::Handle<engine::Transform>> visibleTargets_;
    std::vector<engine::Handle<engine::Transform>> frameVisibleTargets_;
    std::shared_ptr<engine::render::Mesh> viewMesh_;
    engine::Color currentMeshColor_{};
    float radiusFactor_ = 1.0f;
    std::array<engine::Collider*, kBufferSize> raycastColliders_{};
    std::vector<glm::vec3> viewPoints_;
    engine::RayRegion fanObstacles_;  // the obstacles the drawn fan's rays can reach
    engine::PhysicsWorld* physics_ = nullptr;
    std::uint32_t restarts_ = 0;  // lets a search notice a restart made by one of its handlers
    bool reportedNoPhysics_ = false;
    bool reportedNoSteps_ = false;
};

}  // namespace Corvane::Tools
