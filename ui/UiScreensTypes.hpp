#pragma once
/// Registers the screen framework's and the presentation helpers' components for templates.

namespace engine {
class TypeRegistry;
}

namespace Corvane::UI {

void RegisterUiScreensTypes(engine::TypeRegistry& registry);

}  // namespace Corvane::UI
