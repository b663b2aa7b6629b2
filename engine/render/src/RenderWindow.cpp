/*
 * Opens an SDL window with an OpenGL context and wraps both in a movable owner that frees them
 * when it is destroyed. Opening walks a short list of candidate APIs, and an attempt counts only
 * if the window, the context and the version check all succeed. SDL's video subsystem is reference
 * counted: Open holds one reference while it works, and a finished window holds another until
 * Close. Pixel readback copies the back buffer of whichever context is current, so it belongs
 * after drawing and before Swap.
 */
#include "engine/render/RenderWindow.hpp"

#include "engine/log/Log.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine::render {

namespace {

// An explicit preference in the settings wins; the environment variable is consulted only for
// Auto. An unset variable or an unrecognised value leaves Auto in place, so both candidates are
// still tried.
GlApiPreference FromEnvironment(GlApiPreference preference) {
    if (preference != GlApiPreference::Auto) return preference;
    const char* forced = std::getenv("PILFERO_GL_API");
    if (forced == nullptr) return preference;
    if (std::strcmp(forced, "es") == 0) return GlApiPreference::Es;
    if (std::strcmp(forced, "core") == 0) return GlApiPreference::DesktopCore;
    return preference;
}

void SetContextAttributes(GlApi api, const RenderWindowSettings& settings) {
    // SDL keeps these attributes globally and applies them to the next window, so the reset stops
    // values from an earlier attempt or another window leaking into this one.
    SDL_GL_ResetAttributes();
    if (api == GlApi::Es30) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Zero or a negative count leaves multisampling at the default that the reset restored, which
    // is off.
    if (settings.msaaSamples > 0) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, settings.msaaSamples);
    }
}

// Needs a current context, because epoxy queries the live one. epoxy packs the version as major
// times ten plus minor, so 3.3 reads as 33. The desktop test matters too: a desktop 4.6 context
// gives 46 but still fails a request for ES.
bool VersionIsEnough(GlApi api) {
    const bool desktop = epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    return api == GlApi::Es30 ? (!desktop && version >= 30) : (desktop && version >= 33);
}

}  // namespace

std::optional<RenderWindow> RenderWindow::Open(const RenderWindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return std::nullopt;
    }
    const int width = std::clamp(settings.width, 1, 16384);
    const int height = std::clamp(settings.height, 1, 16384);
    Uint32 flags = SDL_WINDOW_OPENGL | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;

    const GlApiPreference preference = FromEnvironment(settings.api);
    // The loop below reads the first count entries, so Auto tries desktop and then ES. Forcing ES
    // has to overwrite slot 0 as well as cut the count to 1.
    GlApi candidates[2] = {GlApi::DesktopCore33, GlApi::Es30};
    int count = 2;
    if (preference == GlApiPreference::DesktopCore) count = 1;
    if (preference == GlApiPreference::Es) {
        candidates[0] = GlApi::Es30;
        count = 1;
    }

    // Failed attempts append to error, so when all of them fail the caller sees one entry per
    // candidate. A later success clears the text again.
    error.clear();
    for (int i = 0; i < count; ++i) {
        const GlApi api = candidates[i];
        const char* apiName = api == GlApi::Es30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
        // Some drivers pick the framebuffer format with the window, so each attempt gets its own.
        SetContextAttributes(api, settings);
        SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                                              SDL_WINDOWPOS_UNDEFINED, width, height, flags);
        if (window == nullptr) {
            error += std::string(apiName) + ": no window (" + SDL_GetError() + "); ";
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (context == nullptr) {
            error += std::string(apiName) + ": no context (" + SDL_GetError() + "); ";
            SDL_DestroyWindow(window);
            continue;
        }
        // From here result owns the window and the context, so leaving the scope by any path
        // releases them. SDL_GL_CreateContext has just made the context current, which the
        // constructor and the version check both rely on.
        RenderWindow result(window, context, api);
        if (!VersionIsEnough(api)) {
            error += std::string(apiName) + ": the context offers only " + result.description_ + "; ";
            continue;  // result closes itself
        }
        // A refused swap interval is logged by SetVsync but does not fail the opening.
        result.SetVsync(settings.vsync);
        log::Info("RenderWindow", "Open", "{} x {}, {} on {} ({})", width, height, apiName,
                  SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "?",
                  result.description_);
        error.clear();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the window keeps its own reference
        return result;
    }
    // Every candidate failed, so Open gives back the reference it took at the top.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::nullopt;
}

// Takes ownership of both handles and expects the context to be current, since it reads GL
// strings. glGetString may return null, and building a std::string from null is undefined, hence
// the fallback.
RenderWindow::RenderWindow(SDL_Window* window, void* context, GlApi api)
    : window_(window), context_(context), api_(api) {
    // Each window holds its own reference on SDL's video subsystem.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    description_ =
        std::string(version != nullptr ? version : "?") + ", " + (renderer != nullptr ? renderer : "?");
}

// The subsystem reference travels with window_. Nulling the source turns its later Close into a
// no-op, so nothing is released twice.
RenderWindow::RenderWindow(RenderWindow&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)),
      context_(std::exchange(other.context_, nullptr)),
      api_(other.api_),
      description_(std::move(other.description_)) {}

RenderWindow& RenderWindow::operator=(RenderWindow&& other) noexcept {
    if (this != &other) {
        // Frees the old window before taking over the new one. Without the self-assignment check
        // this would destroy the very window being assigned.
        Close();
        window_ = std::exchange(other.window_, nullptr);
        context_ = std::exchange(other.context_, nullptr);
        api_ = other.api_;
        description_ = std::move(other.description_);
    }
    return *this;
}

RenderWindow::~RenderWindow() {
    Close();
}

// The context goes before the window it was created for. The subsystem reference is dropped only
// together with a window, and the nulls at the end make a second call harmless.
void RenderWindow::Close() {
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    context_ = nullptr;
    window_ = nullptr;
}

// Measured in screen coordinates, which on a high-DPI display can be smaller than DrawableSize: an
// 800 x 600 window at double scale has 1600 x 1200 pixels. Viewports and readback need the
// drawable size.
glm::ivec2 RenderWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 RenderWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void RenderWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

// The interval applies to the current context, so this window's context must be current. A false
// return leaves the window usable with its previous interval.
bool RenderWindow::SetVsync(bool enabled) {
    if (SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0) return true;
    log::Warning("RenderWindow", "SetVsync", "swap interval {} refused: {}", enabled ? 1 : 0, SDL_GetError());
    return false;
}

void RenderWindow::MakeCurrent() const {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

// The back buffer's contents are undefined after a swap, so take ReadPixels or a screenshot first.
void RenderWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

Image RenderWindow::ReadPixels() const {
    return ReadBackBuffer(DrawableSize());
}

// Returns an empty image for a non-positive size. It leaves framebuffer 0 bound for reading and
// the pack alignment at 1.
Image ReadBackBuffer(const glm::ivec2& size) {
    Image image;
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows must land without padding. With an alignment of 8 left over from elsewhere, a row of 3
    // pixels would take 16 bytes instead of 12 and the read would overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows run bottom to top; images run top to bottom.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> scratch(row);
    // Swaps rows from the outside in and stops at the middle. With height 3 only rows 0 and 2
    // trade places; row 1 stays where it is.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* a = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = image.rgba.data() + static_cast<std::size_t>(size.y - 1 - y) * row;
        std::memcpy(scratch.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, scratch.data(), row);
    }
    return image;
}

bool SaveScreenshot(const RenderWindow& window, const std::filesystem::path& path) {
    const Image image = window.ReadPixels();
    if (!WritePng(image, path)) return false;
    log::Info("RenderWindow", "SaveScreenshot", "{} x {} written to '{}'", image.width, image.height,
              path.string());
    return true;
}

}  // namespace engine::render
