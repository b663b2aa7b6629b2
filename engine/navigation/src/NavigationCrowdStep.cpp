// One navigation frame: notice agents moved from outside, step the crowd, then copy positions
// onto the objects and refresh every agent's path state. Nothing here allocates.
#include "engine/core/Transform.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/navigation/NavigationWorld.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

namespace engine {

namespace {

/// [m] an object this close to where its agent last put it has not been moved (a parent's turn
/// or rescale recomputes the position with rounding).
constexpr float kUnmovedTolerance = 1e-5f;

float Distance(const float* a, const float* b) {
    return dtVdist(a, b);
}

bool IsPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

void NavigationWorld::OnUpdate(World& world, float deltaTime) {
    (void)world;
    if (!crowd_) return;
    SyncMovedAgents();
    if (deltaTime <= 0.0f) return;  // game time stands still: so does everyone
    crowd_->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : agents_)
        if (agent->crowdIndex_ >= 0) ReadBack(*agent);
}

void NavigationWorld::SyncMovedAgents() {
    for (NavMeshAgent* agent : agents_) {
        const Transform& transform = agent->GetTransform();
        const bool placed = agent->crowdIndex_ >= 0;
        if (placed && transform.Version() == agent->writtenVersion_) continue;
        // Touched since our last write but still where we put it: turned, not moved.
        if (placed && glm::distance(transform.Position(), agent->writtenPosition_) <= kUnmovedTolerance) {
            agent->writtenVersion_ = transform.Version();
            continue;
        }
        // Not on the surface yet, or moved by someone else since our last write: place it where it is now.
        if (Place(*agent, transform.Position()) && agent->hasDestination_) RequestDestination(*agent);
    }
}

void NavigationWorld::ReadBack(NavMeshAgent& agent) {
    const dtCrowdAgent* a = crowd_->getAgent(agent.crowdIndex_);
    Transform& transform = agent.GetTransform();
    transform.SetPosition({a->npos[0], a->npos[1], a->npos[2]});
    agent.writtenVersion_ = transform.Version();
    agent.writtenPosition_ = transform.Position();
    agent.velocity_ = {a->vel[0], a->vel[1], a->vel[2]};

    if (IsPending(a->targetState)) {
        agent.pathPending_ = true;
        return;
    }
    if (a->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.hasPath_ = false;
        agent.pathStatus_ = NavPathStatus::Invalid;
        agent.remainingDistance_ = 0.0f;
        StopDead(agent);
        return;
    }
    if (a->targetState != DT_CROWDAGENT_TARGET_VALID) return;  // idle or arrived: keep what we had

    agent.pathPending_ = false;
    agent.hasPath_ = true;
    agent.pathStatus_ = a->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    agent.remainingDistance_ = RemainingPathLength(agent.crowdIndex_);
    if (agent.remainingDistance_ <= agent.StoppingDistance()) {
        StopDead(agent);
    } else if (agent.remainingDistance_ <= settings_.arrivalTolerance) {
        // The crowd slows down ever more as it nears the end; close enough counts as there.
        SnapToPathEnd(agent);
        StopDead(agent);
    }
}

void NavigationWorld::SnapToPathEnd(NavMeshAgent& agent) {
    dtCrowdAgent* a = crowd_->getEditableAgent(agent.crowdIndex_);
    float end[3];
    dtVcopy(end, a->corridor.getTarget());
    a->corridor.movePosition(end, query_.get(), crowd_->getFilter(0));
    dtVcopy(a->npos, a->corridor.getPos());
    Transform& transform = agent.GetTransform();
    transform.SetPosition({a->npos[0], a->npos[1], a->npos[2]});
    agent.writtenVersion_ = transform.Version();
    agent.writtenPosition_ = transform.Position();
    agent.remainingDistance_ = dtVdist(a->npos, end);
}

float NavigationWorld::RemainingPathLength(int crowdIndex) const {
    const dtCrowdAgent* a = crowd_->getAgent(crowdIndex);
    const dtPathCorridor& corridor = a->corridor;
    int count = 0;
    query_->findStraightPath(a->npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                             &straightPath_[0].x, straightPathFlags_.data(), nullptr, &count,
                             kMaxStraightPath);
    if (count == 0) return Distance(a->npos, corridor.getTarget());
    float length = Distance(a->npos, &straightPath_[0].x);
    for (int i = 1; i < count; ++i) length += glm::distance(straightPath_[i - 1], straightPath_[i]);
    // A path with more corners than the buffer holds: the rest counts as a straight line.
    if ((straightPathFlags_[count - 1] & DT_STRAIGHTPATH_END) == 0)
        length += Distance(&straightPath_[count - 1].x, corridor.getTarget());
    return length;
}

}  // namespace engine
