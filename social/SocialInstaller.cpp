/*
 * Passes the object behind the singleton accessor to the container's queue of bound instances.
 */
#include "social/SocialInstaller.hpp"

#include "engine/di/Container.hpp"
#include "social/SocialController.hpp"

namespace Corvane::Social {

void SocialInstaller::InstallBindings(engine::di::Container& container) {
    container.BindQueuedInstance(*SocialController::Instance());
}

}  // namespace Corvane::Social
