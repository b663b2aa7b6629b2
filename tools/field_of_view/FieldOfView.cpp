// The cone's lifecycle and its search for targets; the drawing is in FieldOfViewMesh.cpp.
#include "tools/field_of_view/FieldOfView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Material.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace Corvane::Tools {

namespace {

/// [degrees] how far inside the edge a target must be to count as inside.
constexpr float kEdgeAngleTolerance = 1e-3f;

/// The look a cone gets when its renderer has none: flat, vertex-coloured, see-through.
const std::shared_ptr<engine::render::Material>& ViewConeMaterial() {
    static const std::shared_ptr<engine::render::Material> material = [] {
        auto m = std::make_shared<engine::render::Material>("View Cone", engine::render::ShadingModel::Unlit,
                                                            engine::render::BlendMode::Transparent);
        m->SetDoubleSided(true);
        m->SetColor(engine::render::Material::BaseColorId(), engine::Color{});
        return m;
    }();
    return material;
}

}  // namespace

engine::Transform& FieldOfView::Apex() const {
    engine::Transform* apex = _transform.Get();
    return apex != nullptr ? *apex : GetTransform();
}

engine::render::MeshRenderer* FieldOfView::Renderer() const {
    engine::render::MeshRenderer* renderer = _meshRenderer.Get();
    return renderer != nullptr ? renderer : _viewMeshFilter.Get();
}

engine::PhysicsWorld* FieldOfView::Physics() {
    if (physics_ == nullptr) physics_ = GetWorld().GetSystem<engine::PhysicsWorld>();
    if (physics_ == nullptr && !reportedNoPhysics_) {
        reportedNoPhysics_ = true;
        engine::log::Error("FieldOfView", "FindVisibleTargets",
                           "{}: the world has no physics; nothing is seen", GetGameObject().Name());
    }
    return physics_;
}

void FieldOfView::OnCreate() {
    viewMesh_ = std::make_shared<engine::render::Mesh>("View Mesh");
    viewMesh_->SetDynamic(true);
    if (auto* filter = _viewMeshFilter.Get()) {
        filter->SetMesh(viewMesh_);
        if (!filter->SharedMaterial()) filter->SetSharedMaterial(ViewConeMaterial());
    }
    // Room for the widest outline the settings allow (every pair of rays finding an edge adds two
    // points), in the list and in the mesh, so that no frame has to grow them.
    const float steps = std::nearbyint(_meshResolution * _viewAngle);
    if (std::isfinite(steps) && steps >= 1.0f && steps < 100000.0f) {
        const auto points = static_cast<std::size_t>(steps) * 3 + 1;
        viewPoints_.reserve(points);
        viewMesh_->Reserve(points + 1, (points - 1) * 3);
    }
    visibleTargets_.reserve(kBufferSize);
    frameVisibleTargets_.reserve(kBufferSize);
}

void FieldOfView::OnDestroy() {
    if (auto* filter = _viewMeshFilter.Get(); filter != nullptr && filter->GetMesh() == viewMesh_)
        filter->SetMesh(nullptr);
    viewMesh_.reset();
}

void FieldOfView::Initialize() {
    Restart(false);
}

void FieldOfView::Restart(bool) {
    const std::uint32_t restarts = ++restarts_;
    SetActive(false);
    currentMeshColor_ = engine::Color{};
    radiusFactor_ = 1.0f;
    // Reported from the other list, so a handler that looks at this cone finds it empty already.
    frameVisibleTargets_.clear();
    std::swap(frameVisibleTargets_, visibleTargets_);
    for (std::size_t i = 0; i < frameVisibleTargets_.size() && restarts == restarts_; ++i)
        if (engine::Transform* t = frameVisibleTargets_[i].Get()) onDetectTarget.Raise(t, false);
    if (restarts == restarts_) frameVisibleTargets_.clear();
}

void FieldOfView::SetActive(bool value) {
    SetEnabled(value);
    if (auto* renderer = Renderer()) renderer->SetEnabled(value);
}

void FieldOfView::SetColor(const engine::Color& color) {
    currentMeshColor_ = color;
    if (viewMesh_) viewMesh_->SetAllColors(color);
}

glm::vec3 FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) {
        const glm::vec3 forward = Apex().Forward();
        angleInDegrees += glm::degrees(std::atan2(forward.x, forward.z));
    }
    const float a = angleInDegrees * 0.017453292f;
    return {std::sin(a), 0.0f, std::cos(a)};
}

void FieldOfView::OnFixedUpdate(float) {
    FindVisibleTargets(_viewRadius * radiusFactor_);
}

void FieldOfView::OnLateUpdate(float) {
    DrawFieldOfView(_viewAngle, _viewRadius * radiusFactor_);
}

void FieldOfView::FindVisibleTargets(float radius) {
    frameVisibleTargets_.clear();
    engine::PhysicsWorld* physics = Physics();
    if (physics != nullptr && radius > 0.0f) {
        const engine::Transform& apex = Apex();
        const glm::vec3 p = apex.Position();
        const glm::vec3 forward = apex.Forward();
        const float halfAngle = _viewAngle * 0.5f;
        const int found = physics->OverlapSphere(p, radius, raycastColliders_, _targetMask);
        for (int i = 0; i < found; ++i) {
            engine::Transform& t = raycastColliders_[static_cast<std::size_t>(i)]->GetTransform();
            const glm::vec3 toTarget = t.Position() - p;
            const float distance = glm::length(toTarget);
            if (distance <= 1e-6f) continue;  // standing on the apex: no direction to look in
            const glm::vec3 d = toTarget / distance;
            const float angle = glm::degrees(std::acos(std::clamp(glm::dot(forward, d), -1.0f, 1.0f)));
            // A target on the cone's edge is outside it, also when rounding puts it a hair inside.
            if (!(angle < halfAngle - kEdgeAngleTolerance)) continue;
            engine::RaycastHit hit;
            if (physics->Raycast(p, d, distance, hit, _obstacleMask)) continue;
            // Several colliders of one object are one target.
            if (std::find(frameVisibleTargets_.begin(), frameVisibleTargets_.end(), &t) !=
                frameVisibleTargets_.end())
                continue;
            frameVisibleTargets_.emplace_back(&t);
        }
    }

    // A handler may restart this cone (which reports and forgets everything itself): stop then.
    const std::uint32_t restarts = restarts_;
    for (std::size_t i = 0; i < frameVisibleTargets_.size(); ++i) {
        const engine::Handle<engine::Transform> target = frameVisibleTargets_[i];
        auto still = std::find(visibleTargets_.begin(), visibleTargets_.end(), target);
        if (still != visibleTargets_.end()) {
            visibleTargets_.erase(still);
            continue;
        }
        onDetectTarget.Raise(target.Get(), true);
        if (restarts != restarts_) return;
    }
    for (std::size_t i = 0; i < visibleTargets_.size(); ++i) {
        if (engine::Transform* t = visibleTargets_[i].Get()) onDetectTarget.Raise(t, false);
        if (restarts != restarts_) return;
    }
    visibleTargets_ = frameVisibleTargets_;
}

}  // namespace Corvane::Tools
