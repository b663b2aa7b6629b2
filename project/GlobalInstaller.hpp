#pragma once
// App-wide: the lifecycle hub and the routine runner; the main-thread dispatcher is made here too. The hub
// ends with the scene that was active when it was made, so it is bound live: every resolve, from the project
// container or any scene's, gives the hub of the moment (found or made then), never one that has ended.

#include "engine/di/Installer.hpp"

namespace Corvane::Project {

class GlobalInstaller : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Corvane::Project
