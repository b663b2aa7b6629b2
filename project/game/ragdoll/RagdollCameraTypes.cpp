/*
 * Adds the ragdoll, camera, navigation runtime and scene aid component types to the registry the
 * caller passes in. Two engine types go through a lookup first, since they may already be there;
 * the others are handed to RegisterComponent without a check.
 */
#include "project/game/ragdoll/RagdollCameraTypes.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/composition/RegisterComponent.hpp"
#include "engine/render/Camera.hpp"
#include "game/GameCameraItem.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "project/game/ragdoll/RagdollBodyController.hpp"
#include "tools/cameras/CameraManager.hpp"
#include "tools/cameras/PointFollower.hpp"
#include "tools/navigation/NavMeshRuntime.hpp"
#include "tools/scene_aids/BaseGizmosTransform.hpp"
#include "tools/scene_aids/Controller.hpp"
#include "tools/scene_aids/LightPolice.hpp"

#include <typeindex>

namespace Corvane::Project {

namespace {

// Looks for the type itself and then for its name, and registers only when both lookups fail. A
// different type already listed as "Camera" therefore also blocks the registration, and the name
// keeps its first owner.
template <class T>
void RegisterIfMissing(engine::TypeRegistry& registry, const char* name) {
    if (registry.Find(std::type_index(typeid(T))) == nullptr && registry.Find(name) == nullptr)
        registry.Register<T>(name);
}

}  // namespace

void RegisterRagdollCameraTypes(engine::TypeRegistry& registry) {
    using engine::RegisterComponent;
    RegisterIfMissing<engine::Animator>(registry, "Animator");
    RegisterIfMissing<engine::render::Camera>(registry, "Camera");

    // No presence check from here on: calling the function twice on one registry passes each of
    // these types to RegisterComponent twice.
    RegisterComponent<Game::RagdollBodyPartItem>(registry);
    RegisterComponent<Game::RagdollBodyArmItem>(registry);
    RegisterComponent<Game::RagdollBodyLegItem>(registry);
    RegisterComponent<Game::RagdollBodyItem>(registry);
    RegisterComponent<Game::RagdollBodyController>(registry);

    RegisterComponent<Tools::CameraItem>(registry);
    RegisterComponent<Tools::CameraManager>(registry);
    RegisterComponent<Tools::PointFollower>(registry);
    RegisterComponent<Pilfero::Game::GameCameraItem>(registry);
    RegisterComponent<Tools::NavMeshRuntime>(registry);

    RegisterComponent<Tools::GizmosTransformBox>(registry);
    RegisterComponent<Tools::GizmosTransformSphere>(registry);
    RegisterComponent<Tools::LightPolice>(registry);
    RegisterComponent<Tools::Controller>(registry);
}

}  // namespace Corvane::Project
