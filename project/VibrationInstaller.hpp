#pragma once
// App-wide: the vibration controller singleton, queued for injection.

#include "engine/di/Installer.hpp"

namespace Corvane::Project {

class VibrationInstaller : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Corvane::Project
