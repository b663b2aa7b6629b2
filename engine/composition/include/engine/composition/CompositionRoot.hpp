#pragma once
/// The app-wide composition scope, reachable from every scene: the game adds its app-wide
/// installers here at start-up; the project container runs when the first scene composes itself.

#include "engine/core/WorldSystem.hpp"
#include "engine/di/Context.hpp"

#include <vector>

namespace engine {

class CompositionRoot : public WorldSystem {
  public:
    di::ProjectContext& Project() { return project_; }
    /// Runs the app-wide installers once; every scene composition calls it first.
    void EnsureProjectRun() {
        if (!project_.HasRun()) project_.Run();
    }

    /// App-wide installers that also add bindings to every scene's container, before the scene's
    /// own installers (for app-wide objects that are remade with each scene). Not owned.
    void AddSceneInstaller(di::Installer& installer) { sceneInstallers_.push_back(&installer); }
    const std::vector<di::Installer*>& SceneInstallers() const { return sceneInstallers_; }

  private:
    di::ProjectContext project_;
    std::vector<di::Installer*> sceneInstallers_;
};

}  // namespace engine
