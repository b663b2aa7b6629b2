#pragma once
// Registers the game's HUD, screens, overlays, tutorial and colour-theme components with the type
// registry, for the scene and level templates.

namespace engine {
class TypeRegistry;
}

namespace Corvane::Project {

void RegisterGameUiTypes(engine::TypeRegistry& registry);

}  // namespace Corvane::Project
