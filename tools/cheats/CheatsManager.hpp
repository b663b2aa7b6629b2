#pragma once
// The developer menu, drawn with the debug GUI over the game: a control block, a row of tabs and,
// under the chosen tab, the pages other parts of the game register. Active from the start in
// development builds; a release build turns it on through the hidden activator. While the full
// menu is shown, a dark strip down the left of the screen keeps touches there from the game.
// Survives scene loads.

#include "engine/core/Event.hpp"
#include "engine/di/Inject.hpp"
#include "services/log_console/LogConsole.hpp"
#include "tools/AutoCreateSingleton.hpp"
#include "tools/ECheatTab.hpp"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::ui {
class Canvas;
}

namespace Corvane::Tools {

class CheatsManager : public AutoCreateSingleton<CheatsManager> {
  public:
    using Injects = engine::di::Inject<Services::LogConsole>;
    using DrawAction = std::function<void()>;

    engine::Event<bool> onActive;
    engine::Event<bool> onShow;

    /// Whether menus start active; a development build's by default. Set before the manager is made.
    static void SetStartsActive(bool value) { StartsActive() = value; }
    static bool& StartsActive();

    /// Registers `callback` as a page of `tab` under `targetType`, replacing an earlier page with
    /// that key in its place.
    void AddCallback(ECheatTab tab, DrawAction callback, std::type_index targetType);
    void RemoveCallback(ECheatTab tab, std::type_index targetType);
    /// Drawing on or off; the menu hides either way.
    void SetActive(bool value);
    bool IsActive() const { return isActive_; }
    bool IsShow() const { return isShow_; }

    void Initialize(Services::LogConsole& logConsole) { logConsole_ = &logConsole; }

    /// Draws the menu (inside a debug-GUI frame); the debug GUI layer calls it while active.
    void DrawGui();
    /// The GUI scale that lays the menu out in a 480 x 600 space on a screen of `screen` pixels.
    glm::vec2 GuiScale(glm::vec2 screen) const { return screen / _canvasSize; }
    ECheatTab CurrentTab() const { return _currentTab; }
    /// The data page's confirmation is up.
    bool IsConfirmingClear() const { return confirmClear_; }
    engine::GameObject* CanvasObject() const { return _canvasObject.Get(); }

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime) override;

  private:
    void SetShow(bool value);
    void CreateCanvas();
    void DrawControl();
    void DrawTabs();
    void DrawPages();
    void DrawAppPage();
    void DrawDataPage();
    void DrawLogsPage();
    void SubscribeDrawing(bool value);

    engine::Handle<engine::GameObject> _canvasObject;
    engine::Handle<engine::ui::Canvas> _canvas;
    bool isActive_ = false;
    bool isShow_ = false;
    std::map<ECheatTab, std::vector<std::pair<std::type_index, DrawAction>>> _tabsCallbacks;
    int _currentTabId = 0;
    ECheatTab _currentTab = ECheatTab::APP;
    std::vector<ECheatTab> _cheatTabsItems;
    std::vector<std::string> _cheatTabsNames;
    glm::vec2 _canvasSize{480.0f, 600.0f};
    glm::vec2 _viewSize{380.0f, 500.0f};
    Services::LogConsole* logConsole_ = nullptr;
    bool confirmClear_ = false;
    bool drawing_ = false;
};

}  // namespace Corvane::Tools
