/*
 * Keeps the registry of cameras, mesh renderers and particle systems that a World currently shows,
 * as pointers it does not own. The constructor collects the components that are already active,
 * after which Add and Remove keep each list in step with the component's `scene_` back pointer.
 * Changes to static renderers also mark the batcher dirty. The destructor clears the back pointers
 * that are left.
 */
#include "engine/render/RenderScene.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// A second add of the same item changes nothing, so a component has one entry however often it is
// added.
template <class T>
void AddUnique(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void EraseKeepingOrder(std::vector<T*>& list, const T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

// The type of `add` selects the overload of RenderScene::Add that matches T. Inactive or disabled
// components are skipped here.
template <class T>
void PickUp(World& world, RenderScene& scene, std::vector<T*>& scratch, void (RenderScene::*add)(T&)) {
    scratch.clear();
    world.FindAll<T>(scratch);
    for (T* c : scratch)
        if (c->IsActiveAndEnabled()) (scene.*add)(*c);
}

}  // namespace

RenderScene::RenderScene(World& world)
    : world_(world), towardsLight_(glm::normalize(glm::vec3(0.45f, 1.0f, -0.35f))) {
    std::vector<Camera*> cameras;
    PickUp<Camera>(world, *this, cameras, &RenderScene::Add);
    std::vector<MeshRenderer*> renderers;
    PickUp<MeshRenderer>(world, *this, renderers, &RenderScene::Add);
    std::vector<ParticleSystem*> systems;
    PickUp<ParticleSystem>(world, *this, systems, &RenderScene::Add);
}

RenderScene::~RenderScene() {
    // Components that outlive the scene must not call back into it.
    for (Camera* c : cameras_) c->scene_ = nullptr;
    for (MeshRenderer* r : renderers_) r->scene_ = nullptr;
    for (ParticleSystem* s : particleSystems_) s->scene_ = nullptr;
}

glm::vec2 RenderScene::ScreenSize() const {
    return glm::vec2(world_.GetScreen().Size());
}

void RenderScene::SetTowardsLight(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that NaN fails it too; infinity is caught by the second
    // test. The previous direction stays in force.
    if (!(length > 1e-6f) || !std::isfinite(length)) {
        log::Warning("RenderScene", "SetTowardsLight", "zero or invalid direction ignored");
        return;
    }
    // Keeps the vector at unit length: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
    towardsLight_ = direction / length;
}

void RenderScene::Add(Camera& camera) {
    AddUnique(cameras_, camera);
    camera.scene_ = this;
}

void RenderScene::Remove(Camera& camera) {
    EraseKeepingOrder(cameras_, camera);
    camera.scene_ = nullptr;
}

void RenderScene::Add(MeshRenderer& renderer) {
    AddUnique(renderers_, renderer);
    renderer.scene_ = this;
    // Only a static renderer affects the batcher; others come and go without marking it dirty.
    if (renderer.IsStatic()) batcher_.MarkDirty();
}

void RenderScene::Remove(MeshRenderer& renderer) {
    EraseKeepingOrder(renderers_, renderer);
    renderer.scene_ = nullptr;
    if (renderer.IsStatic()) batcher_.MarkDirty();
}

void RenderScene::Add(ParticleSystem& system) {
    AddUnique(particleSystems_, system);
    system.scene_ = this;
}

void RenderScene::Remove(ParticleSystem& system) {
    EraseKeepingOrder(particleSystems_, system);
    system.scene_ = nullptr;
}

}  // namespace engine::render
