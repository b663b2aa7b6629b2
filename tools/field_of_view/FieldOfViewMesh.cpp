// Drawing the cone: a fan of rays cut by the obstacles, with extra points where a ray pair
// straddles an obstacle's corner, written into the cone's mesh in place.
#include "tools/field_of_view/FieldOfView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <glm/glm.hpp>

#include <cmath>

namespace Corvane::Tools {

namespace {

bool IsZeroPoint(const glm::vec3& p) {
    return glm::dot(p, p) <= 0.00001f * 0.00001f;
}

/// Two neighbouring rays see different things: one hit and one did not, or they hit surfaces
/// farther apart than the threshold.
bool Differ(const ViewCastInfo& a, const ViewCastInfo& b, float threshold) {
    return a.hit != b.hit || (a.hit && b.hit && std::abs(a.dst - b.dst) > threshold);
}

}  // namespace

ViewCastInfo FieldOfView::ViewCast(float globalAngle, float radius) {
    const glm::vec3 origin = Apex().Position();
    const glm::vec3 direction = DirFromAngle(globalAngle, true);
    ViewCastInfo cast;
    cast.angle = globalAngle;
    engine::RaycastHit hit;
    // The nearest hit is the one that counts, which is what a single ray cast returns.
    if (Physics() != nullptr && fanObstacles_.Raycast(origin, direction, radius, hit)) {
        cast.hit = true;
        cast.point = hit.point;
        cast.dst = hit.distance;
    } else {
        cast.point = origin + direction * radius;
        cast.dst = radius;
    }
    return cast;
}

void FieldOfView::GatherFanObstacles(const glm::vec3& apex, float fromAngle, float toAngle, float radius) {
    engine::PhysicsWorld* physics = Physics();
    if (physics == nullptr) return;
    // The fan's box: the apex, both rim ends and every axis-aligned rim point between them.
    glm::vec3 low = apex;
    glm::vec3 high = apex;
    auto add = [&](float angle) {
        const glm::vec3 rim = apex + DirFromAngle(angle, true) * radius;
        low = glm::min(low, rim);
        high = glm::max(high, rim);
    };
    add(fromAngle);
    add(toAngle);
    if (toAngle - fromAngle >= 360.0f) {
        for (float axis = 0.0f; axis < 360.0f; axis += 90.0f) add(axis);
    } else {
        for (float axis = std::ceil(fromAngle / 90.0f) * 90.0f; axis < toAngle; axis += 90.0f) add(axis);
    }
    // A margin well beyond rounding: an obstacle too many costs a bounds test, one too few would be
    // cast through the whole world by the region itself.
    const glm::vec3 margin(0.01f + radius * 1e-4f);
    fanObstacles_.Gather(*physics, low - margin, high + margin, _obstacleMask);
}

EdgeInfo FieldOfView::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast,
                               float radius) {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    EdgeInfo edge;
    for (std::int32_t i = 0; i < _edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) * 0.5f;
        const ViewCastInfo cast = ViewCast(angle, radius);
        // Always measured against the ray the search started from.
        if (cast.hit == minViewCast.hit && !(std::abs(minViewCast.dst - cast.dst) > _edgeDstThreshold)) {
            minAngle = angle;
            edge.pointA = cast.point;
        } else {
            maxAngle = angle;
            edge.pointB = cast.point;
        }
    }
    return edge;
}

void FieldOfView::DrawFieldOfView(float viewAngle, float viewRadius) {
    viewPoints_.clear();
    const float steps = std::nearbyint(_meshResolution * viewAngle);  // halves go to the even integer
    if (!(steps >= 1.0f) || !std::isfinite(steps) || !(viewRadius > 0.0f)) {
        // Nothing to draw: no ray (a resolution too low for the angle) or no reach.
        if (!(steps >= 1.0f) && !reportedNoSteps_) {
            reportedNoSteps_ = true;
            engine::log::Error("FieldOfView", "DrawFieldOfView",
                               "{}: _meshResolution {} x _viewAngle {} gives no ray; the cone is not drawn",
                               GetGameObject().Name(), _meshResolution, viewAngle);
        }
        if (viewMesh_) viewMesh_->Rebuild(0, 0, true);
        return;
    }
    const int stepCount = static_cast<int>(steps);
    const float stepAngle = viewAngle / static_cast<float>(stepCount);
    const glm::vec3 forward = Apex().Forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));

    GatherFanObstacles(Apex().Position(), yaw - viewAngle * 0.5f, yaw + viewAngle * 0.5f, viewRadius);
    ViewCastInfo previous;
    for (int i = 0; i <= stepCount; ++i) {
        const float angle = yaw - viewAngle * 0.5f + stepAngle * static_cast<float>(i);
        const ViewCastInfo cast = ViewCast(angle, viewRadius);
        if (i > 0 && Differ(previous, cast, _edgeDstThreshold)) {
            const EdgeInfo edge = FindEdge(previous, cast, viewRadius);
            if (!IsZeroPoint(edge.pointA)) viewPoints_.push_back(edge.pointA);
            if (!IsZeroPoint(edge.pointB)) viewPoints_.push_back(edge.pointB);
        }
        viewPoints_.push_back(cast.point);
        previous = cast;
    }
    WriteMesh(viewRadius);
}

void FieldOfView::WriteMesh(float viewRadius) {
    if (!viewMesh_) return;
    const std::size_t vertexCount = viewPoints_.size() + 1;
    const std::size_t triangles = vertexCount >= 3 ? vertexCount - 2 : 0;
    const glm::mat4 toLocal = Apex().WorldToLocal();
    const glm::vec3 cutaway(0.0f, 0.0f, _maskCutawayDst);
    {
        engine::render::Mesh::Edit edit = viewMesh_->Rebuild(vertexCount, triangles * 3, true);
        const auto positions = edit.Positions();
        const auto colors = edit.Colors();
        const auto indices = edit.Indices();
        positions[0] = glm::vec3(0.0f);
        for (std::size_t k = 0; k < viewPoints_.size(); ++k)
            positions[k + 1] = glm::vec3(toLocal * glm::vec4(viewPoints_[k], 1.0f)) + cutaway;
        // Opaque near the apex (alpha above 1 draws as 1), about a quarter at the rim.
        for (std::size_t k = 0; k < vertexCount; ++k)
            colors[k] = engine::Color{currentMeshColor_.r, currentMeshColor_.g, currentMeshColor_.b,
                                      1.25f - glm::length(positions[k]) / viewRadius};
        for (std::size_t k = 0; k < triangles; ++k) {
            indices[k * 3] = 0;
            indices[k * 3 + 1] = static_cast<std::uint32_t>(k + 1);
            indices[k * 3 + 2] = static_cast<std::uint32_t>(k + 2);
        }
    }
    viewMesh_->RecalculateNormals();
}

}  // namespace Corvane::Tools
