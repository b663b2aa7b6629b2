/*
 * Wraps Dear ImGui in nested layout groups and simple controls. A stack of open groups decides
 * where the next item goes, so each control calls NextItem before it draws, and each Begin needs
 * its End. Boxes draw their background after their content, through draw list channels. Buttons,
 * toggles and grid entries also record their rectangles by caption, which LastRect returns within
 * the same frame.
 */
#include "extensions/GUIExtensions.hpp"

#include "extensions/GUILayout.hpp"

#include <imgui.h>

#include <map>
#include <string>
#include <vector>

namespace Corvane::Extensions {

// Controls only ever set this to true. Code that watches for a change has to clear it before
// drawing them.
bool GUI::changed = false;

namespace {

constexpr float kBoxPadding = 6.0f;

// Boxes nested deeper than this keep their padding but get no background.
constexpr std::size_t kMaxBoxDepth = 8;

struct Group {
    bool horizontal = false;
    bool box = false;
    int items = 0;
    ImDrawList* drawList = nullptr;  // a box draws its background under its content on this list
};

// Open groups, innermost last; a control asks where it goes.
std::vector<Group>& Groups() {
    static std::vector<Group> groups;
    return groups;
}

// One splitter per nesting depth of boxes, so a box inside a box gets its own background layer.
ImDrawListSplitter& SplitterAt(std::size_t depth) {
    static ImDrawListSplitter splitters[kMaxBoxDepth];
    return splitters[depth];
}

// Counts only boxes that own a splitter, so the result is the index of the next free one.
std::size_t BoxDepth() {
    std::size_t depth = 0;
    for (const auto& g : Groups()) depth += g.box && g.drawList != nullptr ? 1 : 0;
    return depth;
}

// Places the next item: side by side inside a horizontal group.
void NextItem() {
    auto& groups = Groups();
    if (groups.empty()) return;
    Group& g = groups.back();
    // The first item gets no SameLine, or it would join whatever was drawn before the group.
    if (g.horizontal && g.items > 0) ImGui::SameLine();
    ++g.items;
}

void BeginGroup(bool horizontal, std::string_view style) {
    // The new group is itself an item of its parent, so it is placed before it is pushed.
    NextItem();
    const bool box = style == "Box";
    Group group{horizontal, box, 0, nullptr};
    if (box && BoxDepth() < kMaxBoxDepth) {
        group.drawList = ImGui::GetWindowDrawList();
        // The depth is read before the push below. With one box open this takes splitter 1, and
        // EndGroup finds 1 again because it pops first.
        ImDrawListSplitter& splitter = SplitterAt(BoxDepth());
        splitter.Split(group.drawList, 2);
        // Content goes to channel 1, leaving channel 0 for the background, whose size is known
        // only at the end.
        splitter.SetCurrentChannel(group.drawList, 1);
    }
    Groups().push_back(group);
    ImGui::BeginGroup();
    if (box) {
        ImGui::Dummy(ImVec2(0.0f, kBoxPadding * 0.5f));
        ImGui::Indent(kBoxPadding);
    }
}

void EndGroup() {
    auto& groups = Groups();
    // An End without a Begin does nothing.
    if (groups.empty()) return;
    const Group group = groups.back();
    groups.pop_back();
    if (group.box) {
        // The padding is closed before ImGui::EndGroup, so that the bottom gap is part of the
        // group's rectangle.
        ImGui::Unindent(kBoxPadding);
        ImGui::Dummy(ImVec2(0.0f, kBoxPadding * 0.5f));
    }
    ImGui::EndGroup();
    if (group.box && group.drawList != nullptr) {
        const ImVec2 min = ImGui::GetItemRectMin();
        // Indent pads only the left side, so the right side is widened here.
        const ImVec2 max(ImGui::GetItemRectMax().x + kBoxPadding, ImGui::GetItemRectMax().y);
        ImDrawListSplitter& splitter = SplitterAt(BoxDepth());
        splitter.SetCurrentChannel(group.drawList, 0);
        group.drawList->AddRectFilled(min, max, IM_COL32(0, 0, 0, 150), 4.0f);
        group.drawList->AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border), 4.0f);
        // Puts channel 0 before channel 1, which draws the background under the content.
        splitter.Merge(group.drawList);
    }
}

// Where each control was drawn, by caption, and in which frame.
struct DrawnRect {
    std::array<float, 4> rect{};
    int frame = -1;
};
// The transparent comparison lets LastRect search with a string_view without building a string.
std::map<std::string, DrawnRect, std::less<>>& Rects() {
    static std::map<std::string, DrawnRect, std::less<>> rects;
    return rects;
}

// Reads ImGui's last item, so it must directly follow the control. When a caption is drawn twice,
// the later rectangle wins.
void RememberRect(std::string_view caption) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    Rects()[std::string(caption)] = {{min.x, min.y, max.x, max.y}, ImGui::GetFrameCount()};
}

}  // namespace

std::optional<std::array<float, 4>> GUILayout::LastRect(std::string_view caption) {
    // Asking ImGui for the frame count needs a context, so this test comes first.
    if (ImGui::GetCurrentContext() == nullptr) return std::nullopt;
    const auto it = Rects().find(caption);
    if (it == Rects().end() || it->second.frame != ImGui::GetFrameCount()) return std::nullopt;
    return it->second.rect;
}

void GUIExtensions::VerticalLayout::Begin() {
    BeginGroup(false, {});
}
void GUIExtensions::VerticalLayout::Begin(std::string_view style) {
    BeginGroup(false, style);
}
void GUIExtensions::VerticalLayout::End() {
    EndGroup();
}
void GUIExtensions::HorizontalLayout::Begin() {
    BeginGroup(true, {});
}
void GUIExtensions::HorizontalLayout::Begin(std::string_view style) {
    BeginGroup(true, style);
}
void GUIExtensions::HorizontalLayout::End() {
    EndGroup();
}

void GUILayout::Label(std::string_view text) {
    NextItem();
    // Passes both ends, since a string_view need not end in a zero.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool GUILayout::Button(std::string_view caption, float width) {
    NextItem();
    const std::string label(caption);
    const bool clicked = ImGui::Button(label.c_str(), ImVec2(width, 0.0f));
    RememberRect(caption);
    if (!clicked) return false;
    GUI::changed = true;
    return true;
}

bool GUILayout::Toggle(bool value, std::string_view caption) {
    NextItem();
    const std::string label(caption);
    bool v = value;
    if (ImGui::Checkbox(label.c_str(), &v)) GUI::changed = true;
    RememberRect(caption);
    return v;
}

int GUILayout::SelectionGrid(int selected, const std::vector<std::string>& captions, int perRow) {
    NextItem();
    // The ImGui group makes the whole grid one item for an enclosing horizontal group.
    ImGui::BeginGroup();
    int result = selected;
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        // With perRow 3, entries 0, 3 and 6 start a row. Zero or less puts each entry on its own
        // row, and the first test avoids a remainder by zero.
        if (perRow > 0 && i % perRow != 0) ImGui::SameLine();
        // ImGui hides the part from ## on but uses it for the id, so equal captions stay distinct.
        const std::string id = captions[static_cast<std::size_t>(i)] + "##grid" + std::to_string(i);
        // Clicking the entry that is already selected is not a change.
        if (ImGui::Selectable(id.c_str(), i == selected, 0, ImVec2(70.0f, 0.0f)) && i != selected) {
            result = i;
            GUI::changed = true;
        }
        RememberRect(captions[static_cast<std::size_t>(i)]);
    }
    ImGui::EndGroup();
    return result;
}

void GUILayout::BeginArea(float x, float y, float width, float height) {
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::Begin("##area", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    // Starts from an empty stack, so groups left open earlier cannot affect this area.
    Groups().clear();
}

void GUILayout::EndArea() {
    Groups().clear();
    ImGui::End();
}

void GUILayout::BeginScrollView(float width, float height) {
    NextItem();
    ImGui::BeginChild("##scroll", ImVec2(width, height), false, ImGuiWindowFlags_HorizontalScrollbar);
    // A plain vertical group, so that items inside do not follow an enclosing horizontal one.
    Groups().push_back({false, false, 0, nullptr});
}

void GUILayout::EndScrollView() {
    auto& groups = Groups();
    if (!groups.empty()) groups.pop_back();
    // ImGui requires EndChild for each BeginChild, whatever BeginChild returned.
    ImGui::EndChild();
}

}  // namespace Corvane::Extensions
