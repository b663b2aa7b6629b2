/*
 * Builds a scene's dependency container in one pass at creation: the parent container first, then
 * bindings, then injection. Start-up hooks wait for OnStart, and teardown is reached from both
 * OnDisable and OnDestroy. The order matters because injection draws on bindings that the
 * installers must already have added.
 */
#include "engine/composition/SceneComposition.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/composition/CompositionRoot.hpp"
#include "engine/composition/RegisterComponent.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace {
// Walks parents before children: for root A with child B, then root C, the order is A, B, C.
// Installers found by scanning run in this order.
void CollectComponents(GameObject& object, std::vector<Component*>& out) {
    for (const auto& c : object.Components()) out.push_back(c.get());
    for (Transform* child : object.GetTransform().Children()) CollectComponents(child->GetGameObject(), out);
}
}  // namespace

void RegisterCompositionTypes(TypeRegistry& registry) {
    RegisterComponent<SceneComposition>(registry);
}

void SceneComposition::OnCreate() {
    World& world = GetWorld();
    if (registry_ == nullptr)
        if (auto* assets = world.GetSystem<AssetDatabase>()) registry_ = &assets->Registry();
    auto* root = world.GetSystem<CompositionRoot>();
    di::Container* parent = nullptr;
    if (root != nullptr) {
        root->EnsureProjectRun();
        parent = &root->Project().GetContainer();
    }
    Scene& scene = GetGameObject().GetScene();
    container_ = std::make_unique<di::Container>(scene.Name(), parent);

    std::vector<SceneInstaller*> installers;
    for (const auto& handle : _installers)
        if (handle) installers.push_back(handle.Get());
    // Gathered before any installer runs, so components an installer adds are not in this list.
    std::vector<Component*> components;
    for (GameObject* rootObject : scene.RootObjects()) CollectComponents(*rootObject, components);
    // Tests the authored list, not the resolved one: a list holding only empty handles does not
    // trigger the scan.
    if (_installers.empty())
        for (Component* c : components)
            if (auto* installer = dynamic_cast<SceneInstaller*>(c)) installers.push_back(installer);
    if (root != nullptr)
        for (di::Installer* installer : root->SceneInstallers()) installer->InstallBindings(*container_);
    for (SceneInstaller* installer : installers) installer->InstallBindings(*container_);

    if (registry_ == nullptr) {
        log::Error("SceneComposition", "OnCreate", "{}: no type registry, scene components are not injected",
                   scene.Name());
    } else {
        for (Component* c : components)
            if (const TypeInfo* info = registry_->FindFor(*c); info != nullptr && info->inject)
                info->inject(*c, container_.get());
    }
    // Runs after the whole scene is queued, so injection does not begin with some components still
    // unqueued.
    container_->InjectPending();
}

void SceneComposition::OnStart() {
    if (container_) container_->RunStartupHooks();
}

// Merely deactivating the object keeps the container.
void SceneComposition::OnDisable() {
    // Destruction disables a tree top-down before destroying anything, so tearing down here runs
    // Dispose while every bound object still exists.
    if (GetGameObject().IsDestroyRequested() && container_) container_->Teardown();
}

// Covers removal of this component alone; when the object itself goes, this is a second Teardown
// call, as container_ is not reset.
void SceneComposition::OnDestroy() {
    if (container_) container_->Teardown();
}

}  // namespace engine
