// The world's surface and crowd, and the bookkeeping of the agents on them. The per-frame step
// is in NavigationCrowdStep.cpp.
#include "engine/navigation/NavigationWorld.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/navigation/NavMeshBuilder.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

constexpr const char* kClass = "NavigationWorld";

// An out-of-range value falls back to a fixed default instead of the nearest bound: maxAgents =
// 2000 becomes 64, not 1024. The constructor stores only this result, so the rest of the class
// relies on these ranges.
NavigationSettings Sanitised(NavigationSettings s) {
    if (s.maxAgents < 1 || s.maxAgents > 1024) {
        log::Error(kClass, "NavigationWorld", "maxAgents = {} is outside [1, 1024]; using 64", s.maxAgents);
        s.maxAgents = 64;
    }
    // Negating the comparison also catches NaN, for which `<= 0` would be false.
    if (!(s.maxAgentRadius > 0.0f)) {
        log::Error(kClass, "NavigationWorld", "maxAgentRadius = {} is not above 0; using 1",
                   s.maxAgentRadius);
        s.maxAgentRadius = 1.0f;
    }
    if (s.maxSearchNodes < 1 || s.maxSearchNodes > 65535) {
        log::Error(kClass, "NavigationWorld", "maxSearchNodes = {} is outside [1, 65535]; using 2048",
                   s.maxSearchNodes);
        s.maxSearchNodes = 2048;
    }
    if (!(s.arrivalTolerance > 0.0f)) {
        log::Error(kClass, "NavigationWorld", "arrivalTolerance = {} is not above 0; using 0.05",
                   s.arrivalTolerance);
        s.arrivalTolerance = 0.05f;
    }
    return s;
}

// The query ranges grow with the capped radius: at 0.5 an agent considers neighbours within 6
// units and optimises its path within 15. A stopped agent gets top speed 0, so it stands still
// while the crowd keeps its target.
dtCrowdAgentParams MakeParams(const NavMeshAgent& agent, float maxRadius) {
    dtCrowdAgentParams p{};
    p.radius = std::min(agent.Radius(), maxRadius);
    p.height = agent.Height();
    p.maxAcceleration = agent.Acceleration();
    p.maxSpeed = agent.IsStopped() ? 0.0f : agent.Speed();
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 0.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.AvoidsOthers()) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = nullptr;
    return p;
}

}  // namespace

void NavigationWorld::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}
void NavigationWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

// Reserves for as many agents as the crowd can hold. More may register; they stay in the list
// without a crowd slot.
NavigationWorld::NavigationWorld(NavigationSettings settings) : settings_(Sanitised(settings)) {
    agents_.reserve(static_cast<std::size_t>(settings_.maxAgents));
}

void NavigationWorld::AddSourceProvider(std::unique_ptr<INavMeshSourceProvider> provider) {
    assert(provider != nullptr && "a source provider is needed");
    if (provider) providers_.push_back(std::move(provider));
}

// Agents may outlive this world, so their back pointers are cleared. No removal from the crowd is
// needed, since the crowd goes too.
NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* agent : agents_) {
        agent->navigation_ = nullptr;
        agent->crowdIndex_ = -1;
    }
}

// The new crowd and query are built in locals first, so a failed setup leaves the current surface
// untouched. An invalid mesh is accepted: it leaves both pointers null and takes every agent off
// the surface.
void NavigationWorld::SetNavMesh(NavMesh mesh) {
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    if (mesh.IsValid()) {
        crowd.reset(dtAllocCrowd());
        query.reset(dtAllocNavMeshQuery());
        if (!crowd || !crowd->init(settings_.maxAgents, settings_.maxAgentRadius, mesh.Raw()) || !query ||
            dtStatusFailed(query->init(mesh.Raw(), settings_.maxSearchNodes))) {
            log::Error(kClass, "SetNavMesh",
                       "could not set up the crowd on the new surface; keeping the old one");
            return;
        }
    }
    // The old crowd and query go before the mesh they point into.
    crowd_ = std::move(crowd);
    query_ = std::move(query);
    navMesh_ = std::move(mesh);
    // Reached only when the swap went through; Build relies on that.
    ++navMeshVersion_;

    // The indices belong to the old crowd and must be dropped before Place, which removes whatever
    // slot an agent still claims. Otherwise an agent with old index 0 would evict the one just
    // added at index 0 of the new crowd. hasDestination_ is kept, so a journey under way is
    // requested again on the new surface.
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        agent->velocity_ = glm::vec3(0.0f);
        agent->hasPath_ = false;
        agent->pathPending_ = false;
        agent->remainingDistance_ = 0.0f;
        agent->pathStatus_ = NavPathStatus::Complete;
        if (crowd_ && Place(*agent, agent->GetTransform().Position()) && agent->hasDestination_)
            RequestDestination(*agent);
    }
}

bool NavigationWorld::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                            std::string_view sourceName) {
    std::optional<NavMesh> mesh = NavMeshBuilder::Build(geometry, settings, sourceName);
    if (!mesh) return false;
    // SetNavMesh returns nothing, so an unchanged version is how its failure shows.
    const std::uint64_t before = navMeshVersion_;
    SetNavMesh(std::move(*mesh));
    return navMeshVersion_ != before;
}

std::optional<glm::vec3> NavigationWorld::FindNearestPoint(const glm::vec3& point,
                                                           const glm::vec3& halfExtents) const {
    if (!query_) return std::nullopt;
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    // The extents are half sizes: (1, 2, 1) searches a box 2 x 4 x 2 around the point. With no
    // polygon in it, ref stays 0.
    query_->findNearestPoly(&point.x, &halfExtents.x, crowd_->getFilter(0), &ref, &nearest.x);
    if (ref == 0) return std::nullopt;
    return nearest;
}

// An agent that finds no surface here stays registered with index -1, and SyncMovedAgents tries to
// place it again each frame.
void NavigationWorld::Register(NavMeshAgent& agent) {
    assert(std::find(agents_.begin(), agents_.end(), &agent) == agents_.end());
    agents_.push_back(&agent);
    agent.navigation_ = this;
    if (crowd_) Place(agent, agent.GetTransform().Position());
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
    RemoveFromCrowd(agent);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
    agent.navigation_ = nullptr;
}

// Snaps the agent to the nearest surface point and gives it a fresh crowd slot, which has no move
// target; callers must request the destination again. The search comes before the removal, so when
// it finds nothing an existing slot is kept.
bool NavigationWorld::Place(NavMeshAgent& agent, const glm::vec3& position) {
    if (!crowd_) return false;
    const auto nearest = FindNearestPoint(position, settings_.placementExtents);
    if (!nearest) {
        if (!agent.placementLogged_)
            log::Warning(kClass, "Place", "no surface near ({}, {}, {}) for the agent on '{}'", position.x,
                         position.y, position.z, agent.GetGameObject().Name());
        // Limits the warning to one per agent until a placement succeeds, as this can be retried
        // each frame.
        agent.placementLogged_ = true;
        return false;
    }
    // Frees the old slot first, so an agent can be placed anew even when the crowd is full.
    RemoveFromCrowd(agent);
    if (agent.Radius() > settings_.maxAgentRadius)
        log::Warning(kClass, "Place",
                     "agent on '{}': radius = {} is above maxAgentRadius = {}; using the latter",
                     agent.GetGameObject().Name(), agent.Radius(), settings_.maxAgentRadius);
    const dtCrowdAgentParams params = MakeParams(agent, settings_.maxAgentRadius);
    const int index = crowd_->addAgent(&nearest->x, &params);
    if (index < 0) {
        log::Error(kClass, "Place",
                   "the crowd is full (maxAgents = {}); the agent on '{}' stays off the surface",
                   settings_.maxAgents, agent.GetGameObject().Name());
        return false;
    }
    agent.crowdIndex_ = index;
    agent.placementLogged_ = false;
    agent.velocity_ = glm::vec3(0.0f);
    Transform& transform = agent.GetTransform();
    transform.SetPosition(*nearest);
    // Read after the write, so that SyncMovedAgents does not take our own move for one from
    // outside.
    agent.writtenVersion_ = transform.Version();
    agent.writtenPosition_ = transform.Position();
    return true;
}

void NavigationWorld::RemoveFromCrowd(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

// Only queues the request; pathPending_ stays set until ReadBack sees the outcome. On false the
// agent's fields are unchanged, and destination_ keeps the point as asked for, not the snapped
// one.
bool NavigationWorld::RequestDestination(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0) return false;
    dtPolyRef ref = 0;
    glm::vec3 target(0.0f);
    query_->findNearestPoly(&agent.destination_.x, &settings_.destinationExtents.x, crowd_->getFilter(0),
                            &ref, &target.x);
    if (ref == 0 || !crowd_->requestMoveTarget(agent.crowdIndex_, ref, &target.x)) return false;
    agent.hasDestination_ = true;
    agent.pathPending_ = true;
    return true;
}

// Updates the slot in place, keeping position and target. An agent off the surface needs nothing,
// since Place reads its parameters afresh.
void NavigationWorld::ApplyParameters(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0) return;
    const dtCrowdAgentParams params = MakeParams(agent, settings_.maxAgentRadius);
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

// The flags are cleared even off the surface, so a later placement does not revive the old
// destination.
void NavigationWorld::StopDead(NavMeshAgent& agent) {
    agent.hasDestination_ = false;
    agent.pathPending_ = false;
    agent.velocity_ = glm::vec3(0.0f);
    if (!crowd_ || agent.crowdIndex_ < 0) return;
    crowd_->resetMoveTarget(agent.crowdIndex_);
    SetAgentVelocity(agent, glm::vec3(0.0f));
}

void NavigationWorld::SetAgentVelocity(NavMeshAgent& agent, const glm::vec3& velocity) {
    agent.velocity_ = velocity;
    if (!crowd_ || agent.crowdIndex_ < 0) return;
    dtCrowdAgent* a = crowd_->getEditableAgent(agent.crowdIndex_);
    // Actual, adjusted and desired velocity are set together, so a stop takes hold at once instead
    // of braking at the agent's acceleration.
    dtVcopy(a->vel, &velocity.x);
    dtVcopy(a->nvel, &velocity.x);
    dtVcopy(a->dvel, &velocity.x);
}

}  // namespace engine
