#pragma once
/// An SDL window with a GL context: OpenGL 3.3 core where available, else OpenGL ES 3.0 (the
/// shaders are the same). Under SDL_VIDEODRIVER=offscreen it runs without a display (EGL on a
/// software rasteriser), which is how tests and CI draw frames. The platform layer polls SDL's
/// events itself; this class only owns the window and the context.

#include "engine/render/Image.hpp"
#include "engine/render/gl/GlApi.hpp"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine::render {

enum class GlApiPreference {
    Auto,         ///< 3.3 core, then ES 3.0 ("PILFERO_GL_API=es" or "core" in the environment forces one)
    DesktopCore,  ///< 3.3 core only
    Es,           ///< ES 3.0 only
};

struct RenderWindowSettings {
    std::string title = "Pilfero";
    int width = 1280;  ///< window points [Limit: 1..16384]
    int height = 720;  ///< window points [Limit: 1..16384]
    bool hidden = false;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    int msaaSamples = 0;  ///< 0 for none
    GlApiPreference api = GlApiPreference::Auto;
};

class RenderWindow {
  public:
    /// Opens the window and makes its context current. None (with `error` saying why) when no
    /// window or context can be had.
    static std::optional<RenderWindow> Open(const RenderWindowSettings& settings, std::string& error);

    RenderWindow(RenderWindow&& other) noexcept;
    RenderWindow& operator=(RenderWindow&& other) noexcept;
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;
    ~RenderWindow();

    SDL_Window* NativeWindow() const { return window_; }
    /// The SDL_GLContext.
    void* NativeContext() const { return context_; }
    GlApi Api() const { return api_; }
    /// "4.5 (Core Profile) Mesa …, llvmpipe …": version and renderer strings.
    const std::string& Description() const { return description_; }

    /// In window points.
    glm::ivec2 Size() const;
    /// In pixels (differs from Size() on high-DPI screens); the frame is drawn at this size.
    glm::ivec2 DrawableSize() const;
    void SetTitle(const std::string& title);
    /// False when the driver refuses (the previous setting stays).
    bool SetVsync(bool enabled);
    void MakeCurrent() const;
    /// Shows the frame drawn since the last swap.
    void Swap();
    /// The back buffer as drawn so far this frame (call before Swap()), top row first.
    Image ReadPixels() const;

  private:
    RenderWindow(SDL_Window* window, void* context, GlApi api);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlApi api_ = GlApi::DesktopCore33;
    std::string description_;
};

/// Reads the back buffer of `window` and writes it as a PNG; false (logged) on failure.
bool SaveScreenshot(const RenderWindow& window, const std::filesystem::path& path);

/// The current context's back buffer of `size` pixels, top row first (for windows made elsewhere).
Image ReadBackBuffer(const glm::ivec2& size);

}  // namespace engine::render
