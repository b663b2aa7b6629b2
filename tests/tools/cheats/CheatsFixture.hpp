#pragma once
// The developer menu in a world of its own, drawn with a headless debug GUI, with the hidden
// activator's button in the scene, stored preferences in a fresh folder, and a tap clock the test
// moves.

#include "HeadlessGui.hpp"
#include "engine/core/World.hpp"
#include "engine/render/DebugGuiLayer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "services/log_console/LogConsole.hpp"
#include "tools/PrefsController.hpp"
#include "tools/cheats/CheatsManager.hpp"
#include "tools/cheats/UICheatActivator.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace Corvane::Tools::test {

class CheatsFixture : public ::testing::Test {
  protected:
    CheatsFixture() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("pilfero-cheats-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        PrefsController::Open(dir / "prefs.sqlite");
        world.AddSystem<engine::ui::UiSystem>(world);
        layer = &world.AddSystem<engine::render::DebugGuiLayer>();
        world.SetBuildOrder({{"Loading", [](engine::Scene&) {}}, {"Game", [](engine::Scene&) {}}});
        world.LoadSceneNow(1);
        CheatsManager::SetStartsActive(false);  // a release build
    }

  public:
    ~CheatsFixture() override {
        PrefsController::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        CheatsManager::SetStartsActive(true);
    }

  protected:
    CheatsManager& Manager() {
        CheatsManager* manager = CheatsManager::Instance();
        manager->Initialize(console);
        return *manager;
    }
    /// The hidden button and its activator, timed on the test's clock.
    UICheatActivator& Activator() {
        engine::GameObject& canvas = world.CreateGameObject("Activator");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& buttonObject = world.CreateGameObject("Button", &canvas.GetTransform());
        buttonObject.AddComponent<engine::ui::RectTransform>();
        buttonObject.AddComponent<engine::ui::Image>();
        button = &buttonObject.AddComponent<engine::ui::Button>();
        engine::GameObject& holder = world.CreateGameObject("CheatActivator", &canvas.GetTransform());
        // The activator's fields are set before it is created, as an authored template does.
        engine::World::ConstructionScope scope(world);
        auto& activator = holder.AddComponent<UICheatActivator>();
        activator._button = button;
        activator.SetClock([this] { return now; });
        return activator;
    }
    /// A tap on the hidden button `after` seconds after the previous one.
    void TapActivator(double after) {
        now += after;
        button->onClick.Raise();
    }
    void Frame() { world.Step(1.0f / 60.0f); }
    /// One GUI frame of whatever draws on the debug GUI layer.
    void Draw() {
        gui.Frame([this] { layer->Draw(); });
    }
    bool Tap(std::string_view caption) {
        Draw();
        return gui.Tap(caption, [this] { layer->Draw(); });
    }
    static bool Drawn(std::string_view caption) {
        return Extensions::GUILayout::LastRect(caption).has_value();
    }

    std::filesystem::path dir;
    engine::World world;
    engine::render::DebugGuiLayer* layer = nullptr;
    HeadlessGui gui;
    Services::LogConsole console;
    engine::ui::Button* button = nullptr;
    double now = 50.0;
};

}  // namespace Corvane::Tools::test
