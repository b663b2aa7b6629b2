#pragma once
// App-wide: the social controller singleton, queued for injection.

#include "engine/di/Installer.hpp"

namespace Corvane::Social {

class SocialInstaller : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Corvane::Social
