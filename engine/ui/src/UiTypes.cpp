/*
 * Registers the UI component types with a TypeRegistry, each under its class name without the ui
 * namespace. The names are literals, so renaming a class does not change its registered name. A
 * further component type can be added with one more Register call, after including its header.
 */
#include "engine/ui/UiTypes.hpp"

#include "engine/assets/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Gradient.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Register<ui::RectTransform>("RectTransform");
    registry.Register<ui::Canvas>("Canvas");
    registry.Register<ui::CanvasScaler>("CanvasScaler");
    registry.Register<ui::CanvasGroup>("CanvasGroup");
    registry.Register<ui::Image>("Image");
    registry.Register<ui::Text>("Text");
    registry.Register<ui::Gradient>("Gradient");
    registry.Register<ui::Button>("Button");
    registry.Register<ui::Slider>("Slider");
    registry.Register<ui::LayoutGroup>("LayoutGroup");
    registry.Register<ui::RectMask>("RectMask");
}

}  // namespace engine
