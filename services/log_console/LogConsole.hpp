#pragma once
// The in-app log console: a debug-GUI window over the engine's ring of recent log lines, filtered
// by lowest level and by text (any case). It copies new lines from the ring as they come and keeps
// at most as many as the ring holds. Main thread.

#include "engine/log/LogRing.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Services {

class LogConsole {
  public:
    explicit LogConsole(const engine::log::LogRing& ring = engine::log::Ring());

    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool IsShown() const { return shown_; }

    /// Copies the lines pushed since the last call.
    void Refresh();
    /// Lines below `level` are not listed.
    void SetMinimumLevel(engine::log::Level level) { minimum_ = level; }
    engine::log::Level MinimumLevel() const { return minimum_; }
    /// Only lines containing `text` (any case) are listed; empty lists all.
    void SetFilter(std::string_view text);
    /// Forgets the lines copied so far (the ring keeps them).
    void Clear() { lines_.clear(); }

    /// The kept lines that pass both filters, oldest first.
    std::vector<const engine::log::LogEntry*> Visible() const;
    std::size_t KeptCount() const { return lines_.size(); }

    /// Draws the window while shown; inside a debug-GUI frame.
    void Draw();

  private:
    bool Passes(const engine::log::LogEntry& entry) const;

    const engine::log::LogRing& ring_;
    std::deque<engine::log::LogEntry> lines_;
    std::vector<engine::log::LogEntry> scratch_;
    std::uint64_t lastSequence_ = 0;
    engine::log::Level minimum_ = engine::log::Level::Debug;
    std::array<char, 128> filter_{};
    std::string filterLower_;
    bool shown_ = false;
    bool followTail_ = true;
};

}  // namespace Corvane::Services
