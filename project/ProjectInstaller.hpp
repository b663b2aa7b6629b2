#pragma once
// App-wide: the project settings (frame rate, touch input), then the player's settings.

#include "engine/di/Installer.hpp"

namespace Corvane::Project {

class ProjectInstaller : public engine::di::Installer {
  public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr bool kMultiTouchEnabled = false;  // the window backend reports one finger

    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Corvane::Project
