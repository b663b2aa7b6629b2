#pragma once
// Registers every component and asset type of the game with the type registry.

namespace engine {
class TypeRegistry;
}

namespace Corvane::Project {

void RegisterProjectTypes(engine::TypeRegistry& registry);

}  // namespace Corvane::Project
