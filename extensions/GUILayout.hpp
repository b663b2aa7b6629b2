#pragma once
// Controls for pages drawn with the debug GUI, laid out by the open GUIExtensions groups, and the
// GUI's change flag: set whenever a control's value changes, cleared only by the caller.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Extensions {

struct GUILayout {
    static void Label(std::string_view text);
    /// True on the frame it is clicked. [width: 0 = fit the caption]
    static bool Button(std::string_view caption, float width = 0.0f);
    /// The value after this frame (flipped when clicked).
    static bool Toggle(bool value, std::string_view caption);
    /// The selected index after this frame; `perRow` captions to a row.
    static int SelectionGrid(int selected, const std::vector<std::string>& captions, int perRow);

    /// Opens a window-less area at `position` with `size` (GUI units); closed by EndArea.
    static void BeginArea(float x, float y, float width, float height);
    static void EndArea();
    /// A scrolling region of `width` x `height` (0: what is left); it keeps its position between frames.
    static void BeginScrollView(float width, float height);
    static void EndScrollView();

    /// Where the control with `caption` was drawn in the current (or just ended) GUI frame: min x,
    /// min y, max x, max y in GUI units; none when it was not drawn then. Scripts and tests aim
    /// their taps with it.
    static std::optional<std::array<float, 4>> LastRect(std::string_view caption);
};

struct GUI {
    static bool changed;
};

}  // namespace Corvane::Extensions
