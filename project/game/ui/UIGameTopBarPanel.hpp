#pragma once
// The HUD's top bar: the level number, the restart button and the vibration switch (hidden on a
// device without haptics). It has no show or hide of its own and stays as composed.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/di/Inject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace Corvane::Project::Configs {
class LevelConfig;
}
namespace Corvane::Project::Settings {
class SettingsController;
}

namespace Corvane::Project::Game {
class GameController;
class LevelsController;
}  // namespace Corvane::Project::Game

namespace Corvane::Project::Game::UI {

class UIGameTopBarPanel : public engine::Component {
  public:
    using Injects = engine::di::Inject<Settings::SettingsController, LevelsController, GameController>;

    engine::Handle<engine::ui::Text> _levelInfoText;
    engine::Handle<engine::ui::Button> _restartButton;
    engine::Handle<engine::ui::Button> _vibroButton;
    /// The switch's look while vibration is on / off.
    engine::Handle<engine::GameObject> _vibroActivePanel;
    engine::Handle<engine::GameObject> _vibroInactivePanel;

    static constexpr auto Fields() {
        using engine::Field;
        using P = UIGameTopBarPanel;
        return std::make_tuple(
            Field("_levelInfoText", &P::_levelInfoText), Field("_restartButton", &P::_restartButton),
            Field("_vibroButton", &P::_vibroButton), Field("_vibroActivePanel", &P::_vibroActivePanel),
            Field("_vibroInactivePanel", &P::_vibroInactivePanel));
    }

    void Initialize(Settings::SettingsController& settingsController);
    void Initialize(LevelsController& levelsController);
    void Initialize(GameController& gameController);

    void OnRestartButtonClick();
    void OnVibroButtonClick();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void OnLevelConfigSet(int levelIndex, Configs::LevelConfig* levelConfig);
    void OnVibrationEnable(bool enable);

    engine::Handle<GameController> _gameController;
    Settings::SettingsController* _settingsController = nullptr;
};

}  // namespace Corvane::Project::Game::UI
