#include "engine/platform/SdlWindow.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/InputEvents.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    // Touch is reported as touch; mouse events synthesised from it would double every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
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
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
    return window;
}

SdlWindow::~SdlWindow() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::string SdlWindow::GlDescription() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));  // NOLINT
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));    // NOLINT
    return std::string(renderer != nullptr ? renderer : "?") + ", " + (version != nullptr ? version : "?");
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

bool SdlWindow::PumpEvents(World& world, InputQueue& input) {
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (rawHook_ != nullptr && rawHook_(e, rawHookUser_)) continue;
        HandleEvent(e, world, input, running);
    }
    return running;
}

void SdlWindow::HandleEvent(const SDL_Event& e, World& world, InputQueue& input, bool& running) {
    const glm::ivec2 drawable = DrawableSize();
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const glm::vec2 toPixels{static_cast<float>(drawable.x) / static_cast<float>(std::max(1, windowW)),
                             static_cast<float>(drawable.y) / static_cast<float>(std::max(1, windowH))};
    auto pointer = [&](InputEventType type, glm::vec2 position) {
        InputEvent ev;
        ev.type = type;
        ev.position = position;
        input.Push(ev);
        const bool down = type == InputEventType::PointerDown ? true
                          : type == InputEventType::PointerUp ? false
                                                              : input.PointerDown();
        input.NotePointer(position, down);
    };
    switch (e.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            world.NotifyAppPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            world.NotifyAppPause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    world.NotifyAppFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    world.NotifyAppFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    world.NotifyAppPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    world.NotifyAppPause(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointer(InputEventType::PointerDown, glm::vec2(e.button.x, e.button.y) * toPixels);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointer(InputEventType::PointerUp, glm::vec2(e.button.x, e.button.y) * toPixels);
            break;
        case SDL_MOUSEMOTION:
            pointer(InputEventType::PointerMove, glm::vec2(e.motion.x, e.motion.y) * toPixels);
            break;
        case SDL_FINGERDOWN:
            if (activeFinger_ < 0) {
                activeFinger_ = static_cast<long long>(e.tfinger.fingerId);
                pointer(InputEventType::PointerDown,
                        glm::vec2(e.tfinger.x, e.tfinger.y) * glm::vec2(drawable));
            }
            break;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(e.tfinger.fingerId) == activeFinger_)
                pointer(InputEventType::PointerMove,
                        glm::vec2(e.tfinger.x, e.tfinger.y) * glm::vec2(drawable));
            break;
        case SDL_FINGERUP:
            if (static_cast<long long>(e.tfinger.fingerId) == activeFinger_) {
                activeFinger_ = -1;
                pointer(InputEventType::PointerUp, glm::vec2(e.tfinger.x, e.tfinger.y) * glm::vec2(drawable));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat != 0) break;
            InputEvent ev;
            ev.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            ev.key = e.key.keysym.sym;
            input.Push(ev);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            InputEvent ev;
            ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::GamepadButtonDown
                                                         : InputEventType::GamepadButtonUp;
            ev.key = e.cbutton.button;
            input.Push(ev);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            InputEvent ev;
            ev.type = InputEventType::GamepadAxis;
            ev.key = e.caxis.axis;
            ev.value = static_cast<float>(e.caxis.value) / 32767.0f;
            input.Push(ev);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
