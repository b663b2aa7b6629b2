#pragma once
/// Registers the navigation components with the type registry under their class names:
/// NavMeshSurface and NavMeshAgent.

namespace engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace engine
