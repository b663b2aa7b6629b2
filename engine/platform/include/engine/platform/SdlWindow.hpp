#pragma once
/// The desktop window: SDL2 with an OpenGL 3.3 core context (loaded through libepoxy). Works with
/// SDL's "offscreen" video driver too, so CI can open it without a display. Turns SDL's events
/// into engine input and into the world's focus, pause and quit callbacks.

#include "engine/platform/SdlInput.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class InputQueue;
class World;

struct WindowSettings {
    std::string title = "Pilfero";
    int width = 540;
    int height = 960;
    bool hidden = false;
};

class SdlWindow {
  public:
    /// nullptr with `error` set when SDL, the window or the GL context cannot be had.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Handles every pending SDL event. False once the app was asked to quit. With `acceptInput`
    /// off (a script or replay drives the run) input events are dropped; window events still count.
    bool PumpEvents(World& world, InputQueue& input, bool acceptInput = true);
    /// How SDL's coordinates map to the drawable now.
    SdlScreenScale ScreenScale() const;
    /// The SDL input translation every input event of this window goes through.
    SdlInput& Input() { return input_; }
    void SetSize(int width, int height);
    /// Extra listener for raw SDL events (the debug GUI); it returns true to keep the event from the game.
    void SetRawEventHook(bool (*hook)(const SDL_Event&, void*), void* user) {
        rawHook_ = hook;
        rawHookUser_ = user;
    }
    void Present();
    glm::ivec2 DrawableSize() const;
    SDL_Window* Handle() const { return window_; }
    void* GlContext() const { return context_; }
    /// The GL renderer string, for the start-up log.
    std::string GlDescription() const;

  private:
    SdlWindow() = default;
    void HandleEvent(const SDL_Event& e, World& world, InputQueue& input, bool acceptInput, bool& running);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SdlInput input_;
    bool (*rawHook_)(const SDL_Event&, void*) = nullptr;
    void* rawHookUser_ = nullptr;
};

}  // namespace engine
