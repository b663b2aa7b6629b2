#pragma once
/// The app-wide composition scope, reachable from every scene: the game adds its app-wide
/// installers here at start-up; the project container runs when the first scene composes itself.

#include "engine/core/WorldSystem.hpp"
#include "engine/di/Context.hpp"

namespace engine {

class CompositionRoot : public WorldSystem {
public:
    di::ProjectContext& Project() { return project_; }
    /// Runs the app-wide installers once; every scene composition calls it first.
    void EnsureProjectRun() {
        if (!project_.HasRun()) project_.Run();
    }

private:
    di::ProjectContext project_;
};

}  // namespace engine
