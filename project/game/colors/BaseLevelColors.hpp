#pragma once
// Recolours part of the level when a level's colour theme is announced. The first theme a component
// receives is applied at once (unless `_firstImmediately` is off); later ones blend in, or switch at
// once with `_alwaysImmediately`. Restarting a level announces no theme, so colours stay.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "project/configs/LevelColorsConfig.hpp"

namespace Corvane::Project::Game {

class LevelsController;

class BaseLevelColors : public engine::Component {
  public:
    using Injects = engine::di::Inject<LevelsController>;

    /// The first theme this component receives is applied without blending.
    bool _firstImmediately = true;
    /// Every theme is applied without blending.
    bool _alwaysImmediately = false;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_firstImmediately", &BaseLevelColors::_firstImmediately),
                               Field("_alwaysImmediately", &BaseLevelColors::_alwaysImmediately));
    }

    /// Composition: listens to the levels controller's theme announcements.
    virtual void Initialize(LevelsController& levelsController);

    /// A theme has been applied at least once.
    bool IsSetted() const { return _setted; }

  protected:
    friend struct engine::di::Access;

    virtual void OnLevelColorsConfigSet(int levelId, Configs::LevelColorsConfig* levelColorsConfig);
    virtual void SetLevelColorsConfig(const Configs::LevelColorsConfig& levelColorsConfig, bool animated) = 0;
    virtual void SaveStartColors() = 0;
    virtual void ResetColors() = 0;
    /// Puts the colours from before the first theme back.
    void OnDestroy() override;

    bool _setted = false;
};

}  // namespace Corvane::Project::Game
