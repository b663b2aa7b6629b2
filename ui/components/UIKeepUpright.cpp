/*
 * Cancels inherited rotation by overwriting the element's own in each late update.
 */
#include "ui/components/UIKeepUpright.hpp"

#include "engine/core/Transform.hpp"

#include <glm/gtc/quaternion.hpp>

namespace Corvane::UI::Components {

void UIKeepUpright::OnLateUpdate(float) {
    // glm::quat takes w first, so these values are the identity rotation.
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace Corvane::UI::Components
