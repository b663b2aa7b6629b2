/*
 * Two flags run the menu: isActive_ decides whether DrawGui is subscribed to the debug GUI layer,
 * and isShow_ whether it draws the full menu or just a Show button. OnCreate builds the canvas
 * that blocks touches, registers the built-in pages and then applies the starting state. Pages are
 * kept per tab under a type key, and the built-in ones go through the same AddCallback as those
 * from other classes.
 */
#include "tools/cheats/CheatsManager.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/DebugGuiLayer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "extensions/GUIExtensions.hpp"
#include "extensions/GUILayout.hpp"
#include "tools/PrefsController.hpp"

#include <algorithm>
#include <typeinfo>

namespace Corvane::Tools {

namespace {
using Extensions::GUI;
using Extensions::GUIExtensions;
using Extensions::GUILayout;

constexpr int kCanvasSortOrder = 31000;  // over the game's screens; the ads' canvas is above it
}  // namespace

// The reference leads to one static flag, so SetStartsActive writes what OnCreate reads. A change
// made after OnCreate does not touch the running menu.
bool& CheatsManager::StartsActive() {
#ifdef NDEBUG
    static bool startsActive = false;
#else
    static bool startsActive = true;  // a development build
#endif
    return startsActive;
}

void CheatsManager::OnCreate() {
    AutoCreateSingleton::OnCreate();
    // A rejected duplicate must build no canvas and subscribe no drawing.
    if (!IsInstance()) return;
    SetAsDontDestroy();
    CreateCanvas();
    // The type serves only as a key: three different types let three pages share the APP tab,
    // where a repeated one would replace the page before it.
    AddCallback(
        ECheatTab::APP, [this] { DrawAppPage(); }, typeid(CheatsManager));
    AddCallback(
        ECheatTab::APP, [this] { DrawDataPage(); }, typeid(PrefsController));
    AddCallback(
        ECheatTab::APP, [this] { DrawLogsPage(); }, typeid(Services::LogConsole));
    // Needs the canvas made above, because SetActive also hides it through SetShow.
    SetActive(StartsActive());
    SetShow(false);
}

void CheatsManager::OnDestroy() {
    // The layer must stop calling DrawGui on this object before it goes.
    SubscribeDrawing(false);
    AutoCreateSingleton::OnDestroy();
}

void CheatsManager::CreateCanvas() {
    engine::World& world = GetWorld();
    engine::GameObject& canvasObject = world.CreateGameObject("UI Canvas", &GetTransform());
    canvasObject.AddComponent<engine::ui::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortOrder(kCanvasSortOrder);
    auto& scaler = canvasObject.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(_canvasSize);
    scaler.SetScreenMatchMode(engine::ui::ScreenMatchMode::Expand);

    // Catches the touches under the left of the menu.
    engine::GameObject& blocker = world.CreateGameObject("UI Raycaster", &canvasObject.GetTransform());
    auto& rect = blocker.AddComponent<engine::ui::RectTransform>();
    // Stretched over the full height of the left edge: the width is _viewSize.x = 380 units, and
    // the zero height delta adds nothing to the stretch.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta({_viewSize.x, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& image = blocker.AddComponent<engine::ui::Image>();
    image.SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    image.SetRaycastTarget(true);

    _canvasObject = &canvasObject;
    _canvas = &canvas;
}

void CheatsManager::AddCallback(ECheatTab tab, DrawAction callback, std::type_index targetType) {
    auto& pages = _tabsCallbacks[tab];
    const auto it =
        std::find_if(pages.begin(), pages.end(), [&](const auto& p) { return p.first == targetType; });
    if (it != pages.end())
        it->second = std::move(callback);
    else
        pages.emplace_back(targetType, std::move(callback));
}

void CheatsManager::RemoveCallback(ECheatTab tab, std::type_index targetType) {
    // Uses find because operator[] would add an empty list for a tab that has no pages.
    const auto tabIt = _tabsCallbacks.find(tab);
    if (tabIt == _tabsCallbacks.end()) return;
    auto& pages = tabIt->second;
    pages.erase(
        std::remove_if(pages.begin(), pages.end(), [&](const auto& p) { return p.first == targetType; }),
        pages.end());
}

void CheatsManager::SetActive(bool value) {
    isActive_ = value;
    SubscribeDrawing(value);
    SetShow(false);
    // Raised last, so listeners that query the menu see the new active state and a hidden menu.
    onActive.Raise(value);
}

void CheatsManager::SetShow(bool value) {
    isShow_ = value;
    // Closing or reopening the menu drops a pending confirmation, so the data page starts again
    // from its first button.
    confirmClear_ = false;
    // The touch blocker is a child of this object, so hiding the menu also gives the left of the
    // screen back to the game.
    if (auto* canvasObject = _canvasObject.Get()) canvasObject->SetActive(value);
    if (auto* canvas = _canvas.Get()) canvas->SetEnabled(value);
    onShow.Raise(value);
}

void CheatsManager::SubscribeDrawing(bool value) {
    auto* layer = GetWorld().GetSystem<engine::render::DebugGuiLayer>();
    // A repeated value stops here, so DrawGui is not subscribed twice. Without a layer drawing_
    // stays as it was, and a later call can still subscribe.
    if (layer == nullptr || value == drawing_) return;
    drawing_ = value;
    if (value) {
        layer->onDraw.Add<&CheatsManager::DrawGui>(this);
    } else {
        layer->onDraw.Remove<&CheatsManager::DrawGui>(this);
        // The scale belongs to the layer, so the menu's own scale is taken off when it stops
        // drawing.
        layer->SetScale({1.0f, 1.0f});
    }
}

// The menu is laid out in a 480 x 600 space whatever the screen.
void CheatsManager::OnUpdate(float) {
    if (!isActive_) return;
    auto* layer = GetWorld().GetSystem<engine::render::DebugGuiLayer>();
    const auto* ui = GetWorld().GetSystem<engine::ui::UiSystem>();
    // Set on each update, so a resized screen is followed. A 1080 x 1200 screen gives 1080 / 480 =
    // 2.25 across and 1200 / 600 = 2 down; the axes scale separately.
    if (layer != nullptr && ui != nullptr) layer->SetScale(GuiScale(glm::vec2(ui->ScreenSize())));
}

void CheatsManager::DrawGui() {
    if (!isActive_) return;
    if (!isShow_) {
        GUILayout::BeginArea(10.0f, 10.0f, 0.0f, 0.0f);  // as small as its button
        {
            GUIExtensions::VerticalLayout group;
            // The full menu appears on the next draw; this pass still ends with the small area.
            if (GUILayout::Button("Show", 80.0f)) SetShow(true);
        }
        GUILayout::EndArea();
        return;
    }
    GUILayout::BeginArea(10.0f, 10.0f, 360.0f, 500.0f);
    {
        GUIExtensions::VerticalLayout box("Box");
        GUILayout::BeginScrollView(0.0f, 0.0f);
        DrawControl();
        DrawTabs();
        DrawPages();
        GUILayout::EndScrollView();
    }
    GUILayout::EndArea();
}

void CheatsManager::DrawControl() {
    GUIExtensions::VerticalLayout box("Box");
    GUILayout::Label("View Control");
    GUIExtensions::HorizontalLayout row;
    // Both buttons act in the middle of a draw. DrawGui has already tested the flags, so the tabs
    // and pages are still drawn in this pass.
    if (GUILayout::Button("Close")) SetShow(false);
    if (GUILayout::Button("Disable")) SetActive(false);
}

void CheatsManager::DrawTabs() {
    // Filled once, on the first full draw. Leaving out NONE means a grid index is not the enum's
    // value, so _cheatTabsItems maps the index back to its tab.
    if (_cheatTabsItems.empty()) {
        for (const auto& [tab, name] : engine::EnumNames<ECheatTab>::values) {
            if (tab == ECheatTab::NONE) continue;
            _cheatTabsItems.push_back(tab);
            _cheatTabsNames.emplace_back(name);
        }
        _currentTabId = 0;
        _currentTab = _cheatTabsItems.front();
    }
    GUIExtensions::HorizontalLayout box("Box");
    GUI::changed = false;
    const int chosen = GUILayout::SelectionGrid(_currentTabId, _cheatTabsNames, 4);
    if (GUI::changed) {
        _currentTabId = chosen;
        _currentTab = _cheatTabsItems[static_cast<std::size_t>(chosen)];
    }
}

void CheatsManager::DrawPages() {
    const auto it = _tabsCallbacks.find(_currentTab);
    if (it == _tabsCallbacks.end()) return;
    // A page may register or remove pages while it draws: draw from a copy.
    const auto pages = it->second;
    for (const auto& [type, draw] : pages)
        if (draw) draw();
}

void CheatsManager::DrawAppPage() {
    GUIExtensions::VerticalLayout box("Box");
    GUILayout::Label("App");
    GUIExtensions::HorizontalLayout row;
    // Only scene 0 is loaded again; the process goes on, and this menu survives the load.
    if (GUILayout::Button("Restart App")) GetWorld().LoadScene(0);
    if (GUILayout::Button("Restart Scene")) GetWorld().LoadScene(GetWorld().ActiveScene().BuildIndex());
}

// Clearing the saved data cannot be undone, so it asks first.
void CheatsManager::DrawDataPage() {
    GUIExtensions::VerticalLayout box("Box");
    GUILayout::Label("Data");
    // Until the first click only this button is drawn; the question replaces it from the next pass
    // on.
    if (!confirmClear_) {
        if (GUILayout::Button("Clear Saved Data")) confirmClear_ = true;
        return;
    }
    GUILayout::Label("Delete all saved progress and");
    GUILayout::Label("settings, then restart?");
    GUIExtensions::HorizontalLayout row;
    if (GUILayout::Button("Yes, clear")) {
        confirmClear_ = false;
        engine::log::Warning("CheatsManager", "ClearData", "every stored preference is deleted; restarting");
        // Cleared before the load, so the restarted scene does not begin with the old preferences.
        PrefsController::Clear(true);
        GetWorld().LoadScene(0);
    }
    if (GUILayout::Button("Cancel")) confirmClear_ = false;
}

void CheatsManager::DrawLogsPage() {
    GUIExtensions::VerticalLayout box("Box");
    GUILayout::Label("Logs");
    // logConsole_ is null until injected; up to then the button is drawn but does nothing.
    if (GUILayout::Button("Open Console") && logConsole_ != nullptr) logConsole_->Show();
}

}  // namespace Corvane::Tools
