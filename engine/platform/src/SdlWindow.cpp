/*
 * Owns the SDL window and its OpenGL context, and feeds SDL events to the rest of the engine. Open
 * starts SDL, creates the window and then the context, and reports a failure through the error
 * string and a null result. PumpEvents drains the event queue, offering each event to an optional
 * raw hook before HandleEvent. Application, focus and window changes go to the World, while
 * remaining events go to input_ together with the current screen scale.
 */
#include "engine/platform/SdlWindow.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/InputEvents.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    // Touch is reported as touch; mouse events synthesised from it would double every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction is off as well, so a mouse click does not also arrive as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Created before the SDL window so that the early returns below run the destructor, which
    // releases whatever exists by then and shuts SDL down.
    auto window = std::unique_ptr<SdlWindow>(new SdlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (window->window_ == nullptr) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);  // frames are paced by the target frame rate
    // SDL delivers controller button and axis events only for opened controllers. Those plugged in
    // later are opened in HandleEvent.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
    return window;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for, and SDL_Quit comes last because both
    // deletions still need SDL. Either pointer may be null after a failed Open.
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::string SdlWindow::GlDescription() const {
    // glGetString returns null on failure, for example without a current context; the text then
    // shows "?" in that place.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));  // NOLINT
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));    // NOLINT
    return std::string(renderer != nullptr ? renderer : "?") + ", " + (version != nullptr ? version : "?");
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    // Counts pixels, which on a high-DPI display can exceed the window size that SDL_GetWindowSize
    // reports.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

bool SdlWindow::PumpEvents(World& world, InputQueue& input, bool acceptInput) {
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        // An event the hook claims by returning true goes no further, and that includes SDL_QUIT.
        if (rawHook_ != nullptr && rawHook_(e, rawHookUser_)) continue;
        HandleEvent(e, world, input, acceptInput, running);
    }
    // A quit event does not stop the loop: the events queued behind it are still handled before
    // false is returned.
    return running;
}

SdlScreenScale SdlWindow::ScreenScale() const {
    const glm::ivec2 drawable = DrawableSize();
    // A 1280x720 window with a 2560x1440 drawable gives a factor of 2 on both axes. The lower
    // bound of 1 keeps a zero window size from dividing by zero.
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    return {{static_cast<float>(drawable.x) / static_cast<float>(std::max(1, windowW)),
             static_cast<float>(drawable.y) / static_cast<float>(std::max(1, windowH))},
            glm::vec2(drawable)};
}

void SdlWindow::SetSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::HandleEvent(const SDL_Event& e, World& world, InputQueue& input, bool acceptInput,
                            bool& running) {
    switch (e.type) {
        case SDL_QUIT:
            running = false;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            world.NotifyAppPause(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            world.NotifyAppPause(false);
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    world.NotifyAppFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    world.NotifyAppFocus(false);
                    break;
                // Minimising counts as a pause, just like entering the background on a mobile
                // system; losing focus alone does not.
                case SDL_WINDOWEVENT_MINIMIZED:
                    world.NotifyAppPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    world.NotifyAppPause(false);
                    break;
                default:
                    break;
            }
            return;
        case SDL_CONTROLLERDEVICEADDED:
            SDL_GameControllerOpen(e.cdevice.which);
            return;
        default:
            break;
    }
    // Checked only after the switch, so quitting, pausing, focus changes and new controllers are
    // still handled while input is refused.
    if (!acceptInput) return;
    // The scale is measured afresh for each event, so a resize or a move to another display takes
    // effect at once.
    input_.Handle(e, input, ScreenScale());
}

}  // namespace engine
