/*
 * Adds twelve component types to the registry passed in, with one RegisterComponent call per type.
 * The first group covers the screens and their interface components, the second the general
 * helpers from the Extensions and Tools namespaces. Nothing is kept here, so the function's whole
 * effect is on that registry.
 */
#include "ui/UiScreensTypes.hpp"

#include "engine/composition/RegisterComponent.hpp"
#include "extensions/AnimatorCallbacksInvoker.hpp"
#include "extensions/LoopMotion.hpp"
#include "extensions/ParticleAttractor.hpp"
#include "extensions/ParticleSystemInvoker.hpp"
#include "extensions/UICircleRaycaster.hpp"
#include "extensions/UITextSprites.hpp"
#include "ui/components/UIKeepUpright.hpp"
#include "ui/components/UISafeArea.hpp"
#include "ui/components/UIToggler.hpp"
#include "ui/screens/UIBasePopupScreen.hpp"
#include "ui/screens/UIBaseScreen.hpp"
#include "ui/screens/UIGameScreenItem.hpp"

namespace Corvane::UI {

void RegisterUiScreensTypes(engine::TypeRegistry& registry) {
    using engine::RegisterComponent;
    RegisterComponent<Screens::UIBaseScreen>(registry);
    // The popup's Fields() already joins in the base screen's fields, so this registration covers
    // both sets of fields.
    RegisterComponent<Screens::UIBasePopupScreen>(registry);
    RegisterComponent<Screens::Game::UIGameScreenItem>(registry);
    RegisterComponent<Components::UIToggler>(registry);
    RegisterComponent<Components::UISafeArea>(registry);
    RegisterComponent<Components::UIKeepUpright>(registry);

    RegisterComponent<Extensions::AnimatorCallbacksInvoker>(registry);
    // This is the Extensions type, which is distinct from Components::UILoopMotion.
    RegisterComponent<Extensions::LoopMotion>(registry);
    RegisterComponent<Extensions::ParticleSystemInvoker>(registry);
    RegisterComponent<Tools::ParticleAttractor>(registry);
    RegisterComponent<Tools::UITextSprites>(registry);
    RegisterComponent<Tools::UICircleRaycaster>(registry);
}

}  // namespace Corvane::UI
