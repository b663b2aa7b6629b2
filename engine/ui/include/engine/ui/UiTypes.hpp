#pragma once
/// Registers the canvas components with the type registry under their class names: RectTransform,
/// Canvas, CanvasScaler, CanvasGroup, Image, Text, Gradient, Button, Slider, LayoutGroup and
/// RectMask. Images and labels name their sprites and fonts; the UI system resolves them.

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
