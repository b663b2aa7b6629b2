#pragma once
/// Draws a world's frame with GL: every camera in depth order (clear, opaque pass, transparent
/// pass with particles), then the UI canvas's draw list in screen pixels on top. The debug GUI,
/// when used, is drawn after this (DebugGui::EndFrame). Needs the GL context current on the
/// calling thread for its whole life.
///
///     engine::render::Renderer renderer(window.Api());
///     renderer.RenderFrame(scene, window.DrawableSize(), &canvasDrawList);
///     gui.EndFrame();
///     window.Swap();

#include "engine/render/FramePlan.hpp"
#include "engine/render/FramePlanner.hpp"
#include "engine/render/FrameStats.hpp"
#include "engine/render/gl/GlApi.hpp"

#include <glm/vec2.hpp>

#include <memory>

namespace engine::ui {
struct DrawList;
}

namespace engine::render {

class RenderScene;

class Renderer {
  public:
    /// Builds the shaders; when that fails the renderer logs why and draws nothing (IsReady false).
    explicit Renderer(GlApi api);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsReady() const;
    /// Prepares `scene` and draws it and `ui` (may be null) into the bound framebuffer.
    const FrameStats& RenderFrame(RenderScene& scene, const glm::ivec2& framebufferSize,
                                  const ui::DrawList* ui = nullptr);
    /// Draws a plan prepared elsewhere.
    const FrameStats& Draw(const FramePlan& plan, const glm::ivec2& framebufferSize,
                           const ui::DrawList* ui = nullptr);
    const FrameStats& LastFrame() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    FramePlanner planner_;
};

}  // namespace engine::render
