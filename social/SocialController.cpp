/*
 * Runs the same completion step at once or from the SDK's callback, and records the activation
 * before raising the event.
 */
#include "social/SocialController.hpp"

namespace Corvane::Social {

void SocialController::Initialize() {
    ContainerSingleton::Initialize();
    // The SDK overload must run first.
    if (sdk_ == nullptr) return;
    if (sdk_->IsInitialized())
        OnInitialize();
    else
        sdk_->Init([this] { OnInitialize(); }, [this](bool shown) { OnHide(shown); });
}

void SocialController::OnInitialize() {
    if (!IsInitialized()) return;
    sdk_->ActivateApp();
    onInitialize.Raise();
}

void SocialController::OnHide(bool isGameShown) {
    if (isGameShown && sdk_ != nullptr) sdk_->ActivateApp();
}

}  // namespace Corvane::Social
