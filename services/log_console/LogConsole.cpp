/*
 * Keeps a private copy of recent log lines and draws those that pass a level and a text filter.
 * While the window is shown, Draw first calls Refresh, which takes the ring's new lines by
 * sequence number, then applies the controls, then lists what Visible returns. The typed filter
 * lives in a fixed buffer that ImGui edits in place, with a lower-case copy beside it for
 * matching; both must change together.
 */
#include "services/log_console/LogConsole.hpp"

#include "engine/log/LogSetup.hpp"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Corvane::Services {

namespace {
using engine::log::Level;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

ImVec4 ColourOf(Level level) {
    switch (level) {
        case Level::Debug:
            return {0.6f, 0.6f, 0.6f, 1.0f};
        case Level::Warning:
            return {1.0f, 0.8f, 0.3f, 1.0f};
        case Level::Error:
            return {1.0f, 0.4f, 0.4f, 1.0f};
        default:
            return {0.9f, 0.9f, 0.9f, 1.0f};
    }
}
}  // namespace

LogConsole::LogConsole(const engine::log::LogRing& ring) : ring_(ring) {}

void LogConsole::Refresh() {
    scratch_.clear();
    const std::uint64_t latest = ring_.CopySince(lastSequence_, scratch_);
    if (latest == lastSequence_) return;
    lastSequence_ = latest;
    for (auto& entry : scratch_) lines_.push_back(std::move(entry));
    // At least one line is kept, even for a ring whose capacity is 0.
    const std::size_t keep = std::max<std::size_t>(1, ring_.Capacity());
    while (lines_.size() > keep) lines_.pop_front();
}

void LogConsole::SetFilter(std::string_view text) {
    // The buffer holds 128 bytes, so a longer text is cut to 127 and the last byte stays free for
    // the terminator.
    const std::size_t n = std::min(text.size(), filter_.size() - 1);
    std::memcpy(filter_.data(), text.data(), n);
    filter_[n] = '\0';
    filterLower_ = Lower(std::string_view(filter_.data(), n));
}

bool LogConsole::Passes(const engine::log::LogEntry& entry) const {
    if (entry.level < minimum_) return false;
    return filterLower_.empty() || Lower(entry.line).find(filterLower_) != std::string::npos;
}

// The pointers lead into lines_, so use them before the next Refresh or Clear, which may remove
// the entries.
std::vector<const engine::log::LogEntry*> LogConsole::Visible() const {
    std::vector<const engine::log::LogEntry*> out;
    for (const auto& entry : lines_)
        if (Passes(entry)) out.push_back(&entry);
    return out;
}

void LogConsole::Draw() {
    if (!shown_) return;
    Refresh();
    ImGui::SetNextWindowSize(ImVec2(420.0f, 320.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowPos(ImVec2(30.0f, 60.0f), ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin("Log console", &open)) {
        static constexpr const char* kLevels[] = {"debug", "info", "warning", "error"};
        // A minimum above the fourth level shows as "error"; minimum_ itself changes only when the
        // user picks an entry.
        int level = std::min(static_cast<int>(minimum_), 3);
        ImGui::SetNextItemWidth(90.0f);
        if (ImGui::Combo("level", &level, kLevels, 4)) minimum_ = static_cast<Level>(level);
        ImGui::SameLine();
        ImGui::SetNextItemWidth(150.0f);
        if (ImGui::InputTextWithHint("##filter", "filter text", filter_.data(), filter_.size()))
            filterLower_ = Lower(filter_.data());
        ImGui::SameLine();
        if (ImGui::Button("Clear")) Clear();
        ImGui::SameLine();
        ImGui::Checkbox("follow", &followTail_);
        ImGui::Separator();
        ImGui::BeginChild("##lines", ImVec2(0.0f, 0.0f), false, ImGuiWindowFlags_HorizontalScrollbar);
        for (const auto* entry : Visible()) {
            ImGui::PushStyleColor(ImGuiCol_Text, ColourOf(entry->level));
            ImGui::TextUnformatted(entry->line.c_str());
            ImGui::PopStyleColor();
        }
        if (followTail_) ImGui::SetScrollHereY(1.0f);
        ImGui::EndChild();
    }
    // ImGui wants End after every Begin, even when Begin returned false for a collapsed window, so
    // this stays outside the if.
    ImGui::End();
    if (!open) Hide();
}

}  // namespace Corvane::Services
