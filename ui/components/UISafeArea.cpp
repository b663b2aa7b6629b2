/*
 * Converts the UI system's safe area from pixels to anchor fractions and stretches the element
 * over it.
 */
#include "ui/components/UISafeArea.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace Corvane::UI::Components {

void UISafeArea::Apply() {
    auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    const auto* ui = GetWorld().GetSystem<engine::ui::UiSystem>();
    // Nothing changes when either is absent; the next late update tries again.
    if (rect == nullptr || ui == nullptr) return;
    // On a 1000 x 2000 screen, a safe area from y = 100 to y = 1960 gives vertical anchors 0.02
    // and 0.95.
    const glm::vec2 screen(ui->ScreenSize());
    const engine::ui::Rect safe = ui->SafeArea();
    // Screen pixels run top-down; anchors run bottom-up.
    rect->SetAnchors({safe.min.x / screen.x, 1.0f - safe.Max().y / screen.y},
                     {safe.Max().x / screen.x, 1.0f - safe.min.y / screen.y});
    rect->SetOffsets(glm::vec2(0.0f), glm::vec2(0.0f));
}

}  // namespace Corvane::UI::Components
