#pragma once
/// The navigation of one world: its walkable surface, the queries on it and the crowd that moves
/// every enabled NavMeshAgent. Add one per world: `world.AddSystem<NavigationWorld>()`.
///
/// Each frame, after the components' OnUpdate, the crowd is stepped with the frame's game time;
/// agents then write their new positions onto their objects. An agent whose object was moved by
/// someone else since the last step is placed at the new spot (nearest surface point) first.
/// A steady-state step does not allocate.

#include "engine/core/WorldSystem.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/navigation/NavMeshBuildSettings.hpp"
#include "engine/navigation/NavMeshGeometry.hpp"
#include "engine/navigation/NavMeshSourceProvider.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class dtCrowd;
class dtNavMeshQuery;

namespace engine {

class NavMeshAgent;

struct NavigationSettings {
    int maxAgents = 64;           ///< [Limit: 1..1024] agents that can be on the surface at once
    float maxAgentRadius = 1.0f;  ///< [m] > 0; largest agent radius the crowd plans for
    int maxSearchNodes = 2048;    ///< [Limit: 1..65535] nodes a path search may visit
    /// [m] half size of the box searched for the surface under an agent being placed.
    glm::vec3 placementExtents{1.0f, 2.0f, 1.0f};
    /// [m] half size of the box searched for the surface near a requested destination.
    glm::vec3 destinationExtents{4.0f, 4.0f, 4.0f};
    /// [m] > 0; an agent this close to the end of its path is put on the end and stops dead.
    float arrivalTolerance = 0.05f;
};

class NavigationWorld final : public WorldSystem {
  public:
    explicit NavigationWorld(NavigationSettings settings = {});
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    const NavigationSettings& Settings() const { return settings_; }

    /// Installs a surface (an empty one clears it). Safe while agents walk: every enabled agent is
    /// placed again at the nearest point of the new surface and asks again for its destination.
    void SetNavMesh(NavMesh mesh);
    /// Builds from `geometry` and installs the result. On failure (logged) the current surface stays.
    bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
               std::string_view sourceName = "geometry");
    bool HasNavMesh() const { return navMesh_.IsValid(); }
    const NavMesh& GetNavMesh() const { return navMesh_; }
    /// Bumped each time a surface is installed or cleared.
    std::uint64_t NavMeshVersion() const { return navMeshVersion_; }

    /// Lets components of other modules feed the builds of NavMeshSurface (see
    /// INavMeshSourceProvider); providers are asked in the order they were added.
    void AddSourceProvider(std::unique_ptr<INavMeshSourceProvider> provider);
    const std::vector<std::unique_ptr<INavMeshSourceProvider>>& SourceProviders() const { return providers_; }

    /// The surface point nearest to `point` within the box of `halfExtents` [m], or nothing.
    std::optional<glm::vec3> FindNearestPoint(const glm::vec3& point, const glm::vec3& halfExtents) const;

    /// Enabled agents known to this world (placed on the surface or waiting for one).
    std::size_t AgentCount() const { return agents_.size(); }

    void OnUpdate(World& world, float deltaTime) override;

  private:
    friend class NavMeshAgent;

    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    // Agent bookkeeping (NavMeshAgent calls these).
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool Place(NavMeshAgent& agent, const glm::vec3& position);
    void RemoveFromCrowd(NavMeshAgent& agent);
    bool RequestDestination(NavMeshAgent& agent);
    void ApplyParameters(NavMeshAgent& agent);
    void StopDead(NavMeshAgent& agent);
    void SetAgentVelocity(NavMeshAgent& agent, const glm::vec3& velocity);

    // Per-frame steps (NavigationCrowdStep.cpp).
    void SyncMovedAgents();
    void ReadBack(NavMeshAgent& agent);
    void SnapToPathEnd(NavMeshAgent& agent);
    float RemainingPathLength(int crowdIndex) const;

    NavigationSettings settings_;
    NavMesh navMesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::uint64_t navMeshVersion_ = 0;
    std::vector<NavMeshAgent*> agents_;
    std::vector<std::unique_ptr<INavMeshSourceProvider>> providers_;

    static constexpr int kMaxStraightPath = 32;
    mutable std::array<glm::vec3, kMaxStraightPath> straightPath_{};
    mutable std::array<unsigned char, kMaxStraightPath> straightPathFlags_{};
};

}  // namespace engine
