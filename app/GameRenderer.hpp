#pragma once
// Draws the game's frames in the window: the world's cameras, the UI canvas on top, then the debug
// GUI; and reads the last frame back for --screenshot.

#include "engine/platform/App.hpp"

#include <filesystem>
#include <memory>

namespace engine::render {
class DebugGui;
class Renderer;
}  // namespace engine::render

namespace Corvane::App {

class GameRenderer {
  public:
    GameRenderer();
    ~GameRenderer();
    GameRenderer(const GameRenderer&) = delete;
    GameRenderer& operator=(const GameRenderer&) = delete;

    void Render(engine::AppContext& app);
    /// What the last Render drew: the scene, the UI canvas and the debug GUI.
    engine::AppHooks::DrawCounts LastDraw() const { return lastDraw_; }
    bool Screenshot(engine::AppContext& app, const std::filesystem::path& file);
    /// Frees the GL objects; call while the window's context still exists.
    void Release();

  private:
    std::unique_ptr<engine::render::Renderer> renderer_;
    std::unique_ptr<engine::render::DebugGui> gui_;
    engine::AppHooks::DrawCounts lastDraw_;
};

}  // namespace Corvane::App
