/*
 * Runs a Dear ImGui overlay on an SDL window with OpenGL, and tells the caller which input events
 * belong to it. Between frames, ProcessEvent hands events to the SDL backend and answers from the
 * window rectangles that the last EndFrame stored. BeginFrame applies the scale and opens the
 * ImGui frame; EndFrame renders it, records the rectangles and counts draw calls and triangles. If
 * construction fails, ready_ stays false and the frame and input methods do nothing.
 */
#include "engine/render/DebugGui.hpp"

#include "engine/log/Log.hpp"
#include "engine/render/RenderWindow.hpp"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <atomic>
#include <cmath>

namespace engine::render {

namespace {
// The backends keep global state, so only one GUI may live at a time.
std::atomic<bool> gGuiAlive{false};
}  // namespace

DebugGui::DebugGui(RenderWindow& window)
    : DebugGui(window.NativeWindow(), window.NativeContext(), window.Api()) {}

DebugGui::DebugGui(SDL_Window* window, void* glContext, GlApi api) : window_(window), context_(glContext) {
    if (window == nullptr || glContext == nullptr) {
        log::Error("DebugGui", "DebugGui", "no window or GL context given; the GUI stays off");
        return;
    }
    // exchange sets the flag and returns its old value in one step, so two constructors cannot
    // both pass. A refused GUI keeps ready_ false, and its destructor therefore leaves the flag of
    // the living one alone.
    if (gGuiAlive.exchange(true)) {
        log::Error("DebugGui", "DebugGui", "a debug GUI already exists; this one stays off");
        return;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
        log::Error("DebugGui", "DebugGui", "the SDL2 backend did not start");
        ImGui::DestroyContext();
        gGuiAlive = false;
        return;
    }
    if (!ImGui_ImplOpenGL3_Init(GlslVersionLine(api))) {
        log::Error("DebugGui", "DebugGui", "the OpenGL3 backend did not start");
        // Undo in reverse order what has succeeded so far, and give the flag back so that a later
        // GUI can try again.
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        gGuiAlive = false;
        return;
    }
    ready_ = true;
}

DebugGui::~DebugGui() {
    if (!ready_) return;
    if (inFrame_) ImGui::EndFrame();
    // The OpenGL backend deletes its GL objects during shutdown, which needs their context to be
    // current; another one may have been made current since.
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    gGuiAlive = false;
}

void DebugGui::SetScale(const glm::vec2& scale) {
    // Written as a negated comparison so that NaN is refused too. BeginFrame and WantsPointerAt
    // divide by the scale, so zero must not get in.
    if (!(scale.x > 0.0f && scale.y > 0.0f) || !std::isfinite(scale.x) || !std::isfinite(scale.y)) {
        log::Warning("DebugGui", "SetScale", "scale {} x {} refused", scale.x, scale.y);
        return;
    }
    scale_ = scale;
}

bool DebugGui::ProcessEvent(const SDL_Event& event) {
    if (!ready_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    switch (event.type) {
        case SDL_MOUSEMOTION:
            lastPointer_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            // A drag that began in the GUI keeps the pointer even after it leaves the window's
            // rectangle, so the game does not see half a gesture.
            return dragging_ || WantsPointerAt(lastPointer_);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            lastPointer_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            return dragging_ || WantsPointerAt(lastPointer_);
        case SDL_MOUSEWHEEL:
            // The wheel is judged at the last mouse position seen in a motion or button event.
            return WantsPointerAt(lastPointer_);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // Touch positions arrive normalised to the window.
            return dragging_ || WantsPointerAt({event.tfinger.x * static_cast<float>(width),
                                                event.tfinger.y * static_cast<float>(height)});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return WantsKeyboard();
        default:
            return false;
    }
}

void DebugGui::BeginFrame() {
    if (!ready_ || inFrame_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The scale works by shrinking the GUI's idea of the display and enlarging its pixels.
    ImGuiIO& io = ImGui::GetIO();
    // Must come after the SDL backend has written the display size and before NewFrame reads it.
    // At scale 2 a 1920 x 1080 display becomes 960 x 540 GUI units with a framebuffer scale of 2,
    // which still covers 1920 x 1080 pixels.
    io.DisplaySize = ImVec2(io.DisplaySize.x / scale_.x, io.DisplaySize.y / scale_.y);
    io.DisplayFramebufferScale =
        ImVec2(io.DisplayFramebufferScale.x * scale_.x, io.DisplayFramebufferScale.y * scale_.y);
    if (ImGui::IsMousePosValid(&io.MousePos))
        io.MousePos = ImVec2(io.MousePos.x / scale_.x, io.MousePos.y / scale_.y);
    ImGui::NewFrame();
    inFrame_ = true;
}

void DebugGui::EndFrame() {
    if (!ready_ || !inFrame_) return;
    // Any active widget counts, so a text field being edited sets this as well as a held slider.
    dragging_ = ImGui::IsAnyItemActive();
    ImGui::Render();
    // Remember where windows are, so next frame's events know what the GUI covers. After Render
    // the unused fallback window is no longer active.
    windowRects_.clear();
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    for (const ImGuiWindow* w : context.Windows) {
        if (!w->Active || w->Hidden || (w->Flags & ImGuiWindowFlags_NoMouseInputs) != 0) continue;
        if (w->IsFallbackWindow && !w->WriteAccessed) continue;
        if ((w->Flags & ImGuiWindowFlags_ChildWindow) != 0) continue;  // inside its parent anyway
        windowRects_.push_back({{w->Pos.x, w->Pos.y}, {w->Pos.x + w->Size.x, w->Pos.y + w->Size.y}});
    }
    const ImDrawData* data = ImGui::GetDrawData();
    drawCalls_ = triangles_ = 0;
    for (int i = 0; data != nullptr && i < data->CmdListsCount; ++i)
        for (const ImDrawCmd& command : data->CmdLists[i]->CmdBuffer)
            if (command.UserCallback == nullptr) {
                ++drawCalls_;
                // Three indices make a triangle: a plain quad has 6 indices and counts as 2.
                triangles_ += command.ElemCount / 3;
            }
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    inFrame_ = false;
}

// The rectangles are in GUI units, so the window point is divided by the scale first: at scale 2,
// (300, 100) is tested as (150, 50). The right and bottom edges are exclusive. Before the first
// EndFrame there are no rectangles and the answer is false.
bool DebugGui::WantsPointerAt(const glm::vec2& windowPoint) const {
    if (!ready_) return false;
    const glm::vec2 p = windowPoint / scale_;
    for (const Rect& r : windowRects_)
        if (p.x >= r.min.x && p.y >= r.min.y && p.x < r.max.x && p.y < r.max.y) return true;
    return false;
}

bool DebugGui::WantsKeyboard() const {
    return ready_ && ImGui::GetIO().WantCaptureKeyboard;
}

}  // namespace engine::render
