#pragma once
/// The immediate-mode debug GUI (Dear ImGui on its SDL2 and OpenGL3 backends) over the frame.
/// One per program. Each frame: feed events with ProcessEvent (skip the ones it takes), call
/// BeginFrame, issue ImGui:: calls, then EndFrame after the scene and UI are drawn and before the
/// swap. The GUI takes the pointer only over the windows it drew in the previous frame (and
/// while one of its controls is being dragged), so the game keeps its input everywhere else.

#include "engine/render/gl/GlApi.hpp"

#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine::render {

class RenderWindow;

class DebugGui {
  public:
    /// Needs the window's context current. Check IsReady(): a second instance, or a backend that
    /// fails to start, leaves the GUI off (logged) and every call does nothing.
    explicit DebugGui(RenderWindow& window);
    /// The same for a window and GL context made elsewhere (the platform's window).
    DebugGui(SDL_Window* window, void* glContext, GlApi api);
    ~DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    bool IsReady() const { return ready_; }
    /// Hands an SDL event to the GUI. True when the GUI takes it, so the game should ignore it.
    bool ProcessEvent(const SDL_Event& event);
    /// ProcessEvent in the shape of a raw event hook: `user` is the DebugGui.
    static bool EventHook(const SDL_Event& event, void* user) {
        return static_cast<DebugGui*>(user)->ProcessEvent(event);
    }
    void BeginFrame();
    /// Draws the GUI into the bound framebuffer.
    void EndFrame();

    /// True when a window of the GUI covers `windowPoint` (window points, origin top-left).
    bool WantsPointerAt(const glm::vec2& windowPoint) const;
    bool WantsKeyboard() const;
    /// Scales the whole GUI (x and y separately): a scale of 2 lays it out in half the window's
    /// points and draws it twice as large. [Limit: > 0]
    void SetScale(const glm::vec2& scale);
    const glm::vec2& Scale() const { return scale_; }
    /// Draw calls and triangles of the GUI as EndFrame drew it last.
    std::size_t LastDrawCalls() const { return drawCalls_; }
    std::size_t LastTriangles() const { return triangles_; }

  private:
    struct Rect {
        glm::vec2 min, max;
    };
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ready_ = false;
    bool inFrame_ = false;
    bool dragging_ = false;
    glm::vec2 scale_{1.0f};
    std::size_t drawCalls_ = 0;
    std::size_t triangles_ = 0;
    glm::vec2 lastPointer_{-1.0f};
    std::vector<Rect> windowRects_;  // GUI windows of the last frame, in GUI units
};

}  // namespace engine::render
