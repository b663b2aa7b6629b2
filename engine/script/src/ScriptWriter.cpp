/*
 * Turns a Script back into its text form, one line per setting or step. FormatScript writes the
 * settings that are present first, then passes each step to FormatStep. That joins two independent
 * parts: the timing prefix from WhenText and the action text that ActionText picks by the type
 * held in the step. The code keeps no state between calls, so a single step can be formatted on
 * its own.
 */
#include "engine/script/ScriptWriter.hpp"

#include "LineTokens.hpp"
#include "engine/script/InputNames.hpp"

#include <type_traits>

namespace engine::script {

namespace {

using detail::Quote;
using detail::WriteFloat;
using detail::WriteNumber;

// The flag survives only as a trailing "%"; the number itself is not scaled.
std::string Coordinate(const ScreenCoordinate& c) {
    return c.percent ? WriteNumber(c.value) + "%" : WriteNumber(c.value);
}

std::string Point(const ScreenPoint& p) {
    return Coordinate(p.x) + " " + Coordinate(p.y);
}

// Press leaves the switch for the shared return, so a value outside the enum also reads "press".
const char* Press(PressAction action) {
    switch (action) {
        case PressAction::Down:
            return "down";
        case PressAction::Up:
            return "up";
        case PressAction::Press:
            break;
    }
    return "press";
}

// Every non-empty prefix ends in a space because FormatStep puts the action straight after it.
// Three frames give "at frame 3 " for AtFrame but "after 3 frames " for AfterFrames; Next gives
// nothing, so the line starts with the action.
std::string WhenText(const When& when) {
    switch (when.kind) {
        case When::Kind::Next:
            return {};
        case When::Kind::AtTime:
            return "at " + WriteNumber(when.seconds) + " ";
        case When::Kind::AtFrame:
            return "at frame " + std::to_string(when.frames) + " ";
        case When::Kind::AfterTime:
            return "after " + WriteNumber(when.seconds) + " ";
        case When::Kind::AfterFrames:
            return "after " + std::to_string(when.frames) + " frames ";
    }
    return {};
}

std::string Timeout(double seconds) {
    return " timeout " + WriteNumber(seconds);
}

// Visitor for std::visit with no catch-all overload: an action type that none of these accepts
// stops the build instead of being left out of the text.
struct ActionText {
    std::string operator()(const PointerStep& s) const {
        const char* action = s.action == PointerStep::Action::Down ? "down"
                             : s.action == PointerStep::Action::Up ? "up"
                                                                   : "move";
        return std::string("pointer ") + action + " " + Point(s.at);
    }
    std::string operator()(const DragStep& s) const {
        // The parentheses around the conditional are needed, since + binds tighter than ?:.
        return "drag " + Point(s.from) + " to " + Point(s.to) + " over " + WriteNumber(s.seconds) +
               (s.hold ? " hold" : "");
    }
    std::string operator()(const KeyStep& s) const {
        return std::string("key ") + Press(s.action) + " " + Quote(KeyName(s.keycode));
    }
    std::string operator()(const GamepadButtonStep& s) const {
        return std::string("gamepad button ") + Press(s.action) + " " + GamepadButtonName(s.button);
    }
    std::string operator()(const GamepadAxisStep& s) const {
        return "gamepad axis " + GamepadAxisName(s.axis) + " " + WriteFloat(s.value);
    }
    std::string operator()(const GamepadStickStep& s) const {
        return std::string("gamepad stick ") + (s.right ? "right " : "left ") + WriteFloat(s.x) + " " +
               WriteFloat(s.y);
    }
    std::string operator()(const TapStep& s) const { return "tap " + Quote(s.target) + Timeout(s.timeout); }
    std::string operator()(const WaitLogStep& s) const {
        return "wait log " + Quote(s.text) + Timeout(s.timeout);
    }
    std::string operator()(const FrameTimeStep& s) const { return "frame-time " + WriteFloat(s.seconds); }
    std::string operator()(const ResizeStep& s) const {
        return "resize " + std::to_string(s.width) + " " + std::to_string(s.height);
    }
    std::string operator()(const ScreenshotStep& s) const { return "screenshot " + Quote(s.file); }
    std::string operator()(const ExpectHashStep& s) const {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string hex = "0x";
        // Goes from the highest four bits to the lowest and keeps leading zeros, so there are
        // always 16 digits: 0x2F becomes 0x000000000000002f.
        for (int shift = 60; shift >= 0; shift -= 4) hex.push_back(kDigits[(s.hash >> shift) & 0xF]);
        return "expect hash " + hex;
    }
    std::string operator()(const AppStateStep& s) const {
        return std::string("app ") + (s.kind == AppStateStep::Kind::Pause ? "pause " : "focus ") +
               (s.value ? "on" : "off");
    }
    std::string operator()(const TestStep& s) const {
        std::string out = "test";
        // Words are quoted one by one, not as a joined string; with no words the line is just
        // "test".
        for (const std::string& word : s.words) out.append(" ").append(Quote(word));
        return out;
    }
    std::string operator()(const QuitStep&) const { return "quit"; }
    std::string operator()(const RelaunchStep&) const { return "relaunch"; }
};

}  // namespace

std::string FormatStep(const Step& step) {
    return WhenText(step.when) + std::visit(ActionText{}, step.action);
}

std::string FormatScript(const Script& script) {
    std::string out;
    // Checks that a seed is present, not its value, so a seed of 0 is still written.
    if (script.seed) out += "seed " + std::to_string(*script.seed) + "\n";
    if (script.freshData) out += "data fresh\n";
    // Needs both sizes; with only one set, no screen line appears.
    if (script.screenWidth && script.screenHeight)
        out += "screen " + std::to_string(*script.screenWidth) + " " + std::to_string(*script.screenHeight) +
               "\n";
    // Steps keep their stored order, and the last line ends in a newline too.
    for (const Step& step : script.steps) out += FormatStep(step) + "\n";
    return out;
}

}  // namespace engine::script
