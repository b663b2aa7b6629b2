#pragma once
// App-wide: the developer menu (its singleton, queued for injection) and the ads page.

#include "engine/di/Installer.hpp"

namespace Corvane::Tools {

class CheatsInstaller : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Corvane::Tools
