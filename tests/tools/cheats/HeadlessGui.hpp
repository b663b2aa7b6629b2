#pragma once
// A debug-GUI context without a window or GL: frames are built and ended, nothing is drawn. Taps
// go to a control by its caption, through the pointer, as a player's would.

#include "extensions/GUILayout.hpp"

#include <imgui.h>

#include <functional>
#include <string_view>

namespace Corvane::Tools::test {

class HeadlessGui {
  public:
    HeadlessGui() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(480.0f, 600.0f);  // the menu's own layout space
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~HeadlessGui() { ImGui::DestroyContext(); }
    HeadlessGui(const HeadlessGui&) = delete;
    HeadlessGui& operator=(const HeadlessGui&) = delete;

    /// One GUI frame running `draw`, with the pointer at `pointer`, down or not.
    void Frame(const std::function<void()>& draw, ImVec2 pointer = ImVec2(-1.0f, -1.0f), bool down = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60.0f;
        io.MousePos = pointer;
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        draw();
        ImGui::Render();
    }
    /// Taps the control drawn with `caption` in the last frame; false when none was drawn.
    bool Tap(std::string_view caption, const std::function<void()>& draw) {
        const auto rect = Extensions::GUILayout::LastRect(caption);
        if (!rect) return false;
        const ImVec2 at(((*rect)[0] + (*rect)[2]) * 0.5f, ((*rect)[1] + (*rect)[3]) * 0.5f);
        Frame(draw, at, false);
        Frame(draw, at, true);
        Frame(draw, at, false);
        Frame(draw);
        return true;
    }
};

}  // namespace Corvane::Tools::test
