#pragma once
// App-wide: the remote-config controller singleton, queued for injection; its start-up fetches.

#include "engine/di/Installer.hpp"

namespace Corvane::Project {

class RemoteConfigInstaller : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Corvane::Project
