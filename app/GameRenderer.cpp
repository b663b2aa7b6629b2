/*
 * Draws a frame in layers and adds up what they cost. The debug GUI's content is gathered first,
 * the scene and UI canvas are drawn next, and the GUI is finished last so that it lies on top. The
 * renderer and the GUI are made on the first frame that has a window and a scene, and are kept
 * until Release.
 */
#include "GameRenderer.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/SdlWindow.hpp"
#include "engine/render/DebugGui.hpp"
#include "engine/render/DebugGuiLayer.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UiSystem.hpp"

namespace Corvane::App {

// Both are defined here because the unique_ptr members need the full Renderer and DebugGui types,
// which the header only declares.
GameRenderer::GameRenderer() = default;
GameRenderer::~GameRenderer() = default;

void GameRenderer::Render(engine::AppContext& app) {
    engine::SdlWindow* window = app.window;
    auto* scene = app.world.GetSystem<engine::render::RenderScene>();
    // An early return leaves lastDraw_ with the previous frame's counts.
    if (window == nullptr || scene == nullptr) return;
    if (!renderer_) {
        renderer_ = std::make_unique<engine::render::Renderer>(engine::render::GlApi::DesktopCore33);
        gui_ = std::make_unique<engine::render::DebugGui>(window->Handle(), window->GlContext(),
                                                          engine::render::GlApi::DesktopCore33);
        if (gui_->IsReady()) window->SetRawEventHook(&engine::render::DebugGui::EventHook, gui_.get());
    }
    const auto* layer = app.world.GetSystem<engine::render::DebugGuiLayer>();
    if (gui_->IsReady()) {
        if (layer != nullptr) gui_->SetScale(layer->Scale());
        gui_->BeginFrame();
        if (layer != nullptr) layer->Draw();
    }
    const auto* ui = app.world.GetSystem<engine::ui::UiSystem>();
    const engine::ui::DrawList* canvas = ui != nullptr ? &ui->GetDrawList() : nullptr;
    const engine::render::FrameStats& stats = renderer_->RenderFrame(*scene, window->DrawableSize(), canvas);
    lastDraw_ = {stats.drawCalls, stats.sceneDrawCalls, stats.uiDrawCalls,
                 stats.triangles + (canvas != nullptr ? canvas->indices.size() / 3 : 0)};
    if (gui_->IsReady()) {
        // The GUI's counts are read after EndFrame closes its frame, then added to the totals.
        gui_->EndFrame();
        lastDraw_.drawCalls += gui_->LastDrawCalls();
        lastDraw_.triangles += gui_->LastTriangles();
    }
}

void GameRenderer::Release() {
    gui_.reset();
    renderer_.reset();
}

bool GameRenderer::Screenshot(engine::AppContext& app, const std::filesystem::path& file) {
    if (app.window == nullptr) {
        engine::log::Error("GameRenderer", "Screenshot",
                           "a screenshot needs the window backend (not --headless)");
        return false;
    }
    return engine::render::WritePng(engine::render::ReadBackBuffer(app.window->DrawableSize()), file);
}

}  // namespace Corvane::App
