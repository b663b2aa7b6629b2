#pragma once
// Registers the ragdoll parts, the cameras, the walkable-surface runtime and the scene aids with
// the type registry under their class names. The Animator and the render Camera, which the
// character and scene templates use and whose modules register nothing themselves, are registered
// too unless already present. The navigation components come from engine::RegisterNavigationTypes.

namespace engine {
class TypeRegistry;
}

namespace Corvane::Project {

void RegisterRagdollCameraTypes(engine::TypeRegistry& registry);

}  // namespace Corvane::Project
