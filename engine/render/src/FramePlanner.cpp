/*
 * Turns the scene into a FramePlan: for each camera, a pass with a list of opaque draws and a list
 * of transparent ones. Prepare sets the screen size, refreshes the static batches, orders the
 * cameras and runs PreparePass for each. The passes share one instance array and one particle
 * vertex array, and draws refer to them by index, so the arrays may grow while planning goes on.
 * The plan is a member that the next Prepare overwrites, so the returned reference shows just the
 * latest frame.
 */
#include "engine/render/FramePlanner.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderScene.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::render {

namespace {

bool InMask(std::uint32_t mask, int layer) {
    // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
    // amount, is undefined. A mask of 5 (binary 101) accepts layers 0 and 2.
    return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
}

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// Counts entries of the finished plan, so an instanced group, a merged batch or a whole particle
// system is one call.
std::size_t FramePlan::SceneDrawCalls() const {
    std::size_t calls = 0;
    for (const CameraPass& pass : ActivePasses()) calls += pass.opaque.size() + pass.transparent.size();
    return calls;
}

const FramePlan& FramePlanner::Prepare(RenderScene& scene, const glm::vec2& screenSize) {
    // The frame is planned for the screen it is drawn on: the world's screen takes the drawn size.
    if (!(screenSize.x >= 1.0f && screenSize.y >= 1.0f) || !std::isfinite(screenSize.x) ||
        !std::isfinite(screenSize.y))
        log::Warning("FramePlanner", "Prepare", "a {} x {} screen ignored", screenSize.x, screenSize.y);
    else
        scene.GetWorld().GetScreen().SetSize(glm::ivec2(glm::round(screenSize)));
    scene.UpdateStaticBatches();
    plan_.screenSize = scene.ScreenSize();
    plan_.towardsLight = scene.TowardsLight();
    plan_.instances.clear();
    plan_.particleVertices.clear();
    dynamicBatcher_.BeginFrame();

    // Cameras by depth; equal depths keep registration order (insertion sort: few cameras, no
    // allocation, stable).
    cameras_.clear();
    for (const Camera* c : scene.Cameras()) cameras_.push_back(c);
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->Depth() < cameras_[j - 1]->Depth(); --j)
            std::swap(cameras_[j], cameras_[j - 1]);

    // The list does not shrink when there are fewer cameras, so spare passes keep the memory of
    // their vectors. passCount tells how many are valid this frame.
    if (plan_.passes.size() < cameras_.size()) plan_.passes.resize(cameras_.size());
    plan_.passCount = cameras_.size();
    for (std::size_t i = 0; i < cameras_.size(); ++i) PreparePass(scene, *cameras_[i], plan_.passes[i]);
    return plan_;
}

void FramePlanner::PreparePass(const RenderScene& scene, const Camera& camera, CameraPass& pass) {
    pass.view = camera.View();
    pass.clear = camera.ClearFlags();
    pass.background = camera.BackgroundColor();
    pass.opaque.clear();
    pass.transparent.clear();
    const Frustum frustum = Frustum::FromViewProjection(pass.view.ViewProjection());
    const std::uint32_t mask = camera.CullingMask();
    const glm::vec3 eye = pass.view.Position();
    const glm::vec3 forward = pass.view.Forward();
    // Signed distance along the view direction, not the straight distance to the eye; larger is
    // farther away.
    auto depthOf = [&](const glm::vec3& p) { return glm::dot(p - eye, forward); };
    auto addTransparent = [&](TransparentDraw draw) {
        // The order of insertion breaks ties when depths are equal, since std::sort is not stable.
        draw.order = static_cast<std::uint32_t>(pass.transparent.size());
        pass.transparent.push_back(draw);
    };
    auto addInstance = [&](const glm::mat4& model, const glm::vec4& tint) {
        plan_.instances.push_back(InstanceData{model, tint});
        return static_cast<std::uint32_t>(plan_.instances.size() - 1);
    };

    for (const auto& batch : scene.StaticBatches().Batches()) {
        if (!InMask(mask, batch->layer) || !frustum.Intersects(batch->mesh.Bounds())) continue;
        // Batch geometry is already in world space: its bounds go to the frustum test
        // untransformed, and the instance is the identity with a white tint.
        const MeshDraw draw{&batch->mesh, batch->material.get(),
                            addInstance(glm::mat4(1.0f), glm::vec4(1.0f)), 1};
        if (batch->material->IsTransparent()) {
            TransparentDraw t;
            t.depth = depthOf(batch->mesh.Bounds().Center());
            t.mesh = draw;
            addTransparent(t);
        } else {
            pass.opaque.push_back(draw);
        }
    }

    opaqueItems_.clear();
    for (const MeshRenderer* r : scene.Renderers()) {
        if (IsBatchable(*r)) continue;  // drawn by its static batch
        const Mesh* mesh = r->GetMesh().get();
        const Material* material = r->SharedMaterial().get();
        if (mesh == nullptr || material == nullptr || mesh->IndexCount() == 0) continue;
        if (!InMask(mask, r->GetGameObject().Layer())) continue;
        const Aabb bounds = r->WorldBounds();
        if (!frustum.Intersects(bounds)) continue;
        if (material->IsTransparent()) {
            TransparentDraw t;
            t.depth = depthOf(bounds.Center());
            t.mesh =
                MeshDraw{mesh, material, addInstance(r->GetTransform().LocalToWorld(), ToVec4(r->Tint())), 1};
            addTransparent(t);
        } else {
            opaqueItems_.push_back({material, mesh, r});
        }
    }

    // Opaque renderers sharing material and mesh become one instanced draw.
    std::sort(opaqueItems_.begin(), opaqueItems_.end(), [](const OpaqueItem& a, const OpaqueItem& b) {
        // std::less gives pointers a total order, which plain < does not promise for unrelated
        // objects. Sorting by material first also puts groups of the same material next to each
        // other.
        if (a.material != b.material) return std::less<const Material*>{}(a.material, b.material);
        return std::less<const Mesh*>{}(a.mesh, b.mesh);
    });
    for (std::size_t i = 0; i < opaqueItems_.size();) {
        const OpaqueItem& head = opaqueItems_[i];
        // The draw starts at the current end of the instance array, and the loop appends its
        // members without a gap. With 7 instances present and three matching renderers,
        // firstInstance is 7, instanceCount is 3 and the rows are 7 to 9.
        MeshDraw draw{head.mesh, head.material, static_cast<std::uint32_t>(plan_.instances.size()), 0};
        for (; i < opaqueItems_.size() && opaqueItems_[i].material == head.material &&
               opaqueItems_[i].mesh == head.mesh;
             ++i) {
            addInstance(opaqueItems_[i].renderer->GetTransform().LocalToWorld(),
                        ToVec4(opaqueItems_[i].renderer->Tint()));
            ++draw.instanceCount;
        }
        pass.opaque.push_back(draw);
    }

    const glm::vec3 right = pass.view.Right();
    const glm::vec3 up = pass.view.Up();
    for (const ParticleSystem* s : scene.ParticleSystems()) {
        if (s->ParticleCount() == 0 || !InMask(mask, s->GetGameObject().Layer())) continue;
        const glm::mat4 toWorld = s->SimulationToWorld();
        TransparentDraw t;
        t.isParticles = true;
        // The whole system is sorted by one depth, that of its transform, not by particle.
        t.depth = depthOf(s->GetTransform().Position());
        // Each particle takes four vertices: with 40 already stored, the next system starts at
        // quad 10.
        t.particles.firstQuad = static_cast<std::uint32_t>(plan_.particleVertices.size() / 4);
        t.particles.quadCount = static_cast<std::uint32_t>(s->ParticleCount());
        t.particles.shape = s->RenderShape();
        for (const Particle& p : s->Particles()) {
            const glm::vec3 c = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
            // The quad is built from the camera's own axes so that it faces the view, which is why
            // the vertices are made anew for each camera. Size is the full edge length, so each
            // side lies half of it from the centre. Corners run from bottom left through bottom
            // right and top right to top left.
            const glm::vec3 r = right * (p.size * 0.5f);
            const glm::vec3 u = up * (p.size * 0.5f);
            const glm::vec4 color = ToVec4(p.color);
            plan_.particleVertices.push_back({c - r - u, {0.0f, 0.0f}, color});
            plan_.particleVertices.push_back({c + r - u, {1.0f, 0.0f}, color});
            plan_.particleVertices.push_back({c + r + u, {1.0f, 1.0f}, color});
            plan_.particleVertices.push_back({c - r + u, {0.0f, 1.0f}, color});
        }
        addTransparent(t);
    }

    std::sort(pass.transparent.begin(), pass.transparent.end(),
              [](const TransparentDraw& a, const TransparentDraw& b) {
                  // Farthest first, so that nearer surfaces blend over those behind them.
                  if (a.depth != b.depth) return a.depth > b.depth;
                  return a.order < b.order;
              });
    // Has to follow the sort, because merging decides from the final drawing order which draws may
    // move.
    dynamicBatcher_.Merge(pass, plan_.instances);
}

}  // namespace engine::render
