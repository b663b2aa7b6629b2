/*
 * Binds both navigation component types to fixed string names in the type registry, independent of
 * the C++ class names.
 */
#include "engine/navigation/NavigationTypes.hpp"

#include "engine/assets/TypeRegistry.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/navigation/NavMeshSurface.hpp"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
    registry.Register<NavMeshSurface>("NavMeshSurface");
    registry.Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
