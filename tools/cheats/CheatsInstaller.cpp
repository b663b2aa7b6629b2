/*
 * Binds the menu's singleton, created here if absent, beside the ads page that has it injected.
 */
#include "tools/cheats/CheatsInstaller.hpp"

#include "engine/di/Container.hpp"
#include "tools/cheats/AdsCheatsPage.hpp"
#include "tools/cheats/CheatsManager.hpp"

namespace Corvane::Tools {

void CheatsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindQueuedInstance(*CheatsManager::Instance());
    container.BindNew<Ads::AdsCheatsPage>();
}

}  // namespace Corvane::Tools
