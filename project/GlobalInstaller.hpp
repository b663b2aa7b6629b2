#pragma once
// App-wide: the lifecycle hub and the routine runner. The hub ends with its scene, so every scene's
// container also gets the hub that is live while that scene composes itself (Instance finds or makes
// it then); the app-wide binding only serves the first scene.

#include "engine/di/Installer.hpp"

namespace Corvane::Project {

class GlobalInstaller : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

/// Binds the live hub into one scene's container.
class SceneHubInstaller : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Corvane::Project
