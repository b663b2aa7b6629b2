/*
 * Turns script text into steps, one line at a time. ParseScript cuts a line into words, ReadWhen
 * takes an optional time off the front, and the next word picks a reader from kVerbs. That reader
 * pulls its arguments from a Words cursor and returns a step. Readers report trouble only through
 * the cursor's error and may return a half-filled step, so ParseScript must test the error before
 * it keeps the step. Header lines write their settings straight into the Script instead.
 */
#include "engine/script/ScriptReader.hpp"

#include "LineTokens.hpp"
#include "engine/script/InputNames.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace engine::script {

namespace {

using detail::ReadCount;
using detail::ReadFloat;
using detail::ReadNumber;

// Screen sizes, coordinates and times beyond these are typing mistakes, not plans.
constexpr double kMaxSeconds = 7.0 * 24 * 3600;
constexpr double kMaxPixels = 1.0e6;
constexpr int kMaxScreen = 16384;

/// The words of one line after its `when`, read left to right. A failed read sets `error` once.
class Words {
  public:
    explicit Words(const std::vector<std::string>& words, std::size_t start) : words_(words), at_(start) {}

    bool Done() const { return at_ >= words_.size(); }
    // An empty view means either the end of the line or a written "", so callers that care must
    // ask Done() as well.
    std::string_view Peek() const { return Done() ? std::string_view() : std::string_view(words_[at_]); }
    /// The next word, or "" with an error naming what was wanted.
    std::string_view Next(std::string_view wanted) {
        if (Done()) {
            Fail(std::string(wanted) + " is missing");
            return {};
        }
        // Moves on even when an earlier read has failed, so callers test `error` before they judge
        // the word.
        return words_[at_++];
    }
    // Consumes the word only on a match and sets no error otherwise, which makes it the way to
    // read optional words.
    bool Take(std::string_view word) {
        if (Peek() != word || Done()) return false;
        ++at_;
        return true;
    }
    void Fail(std::string message) {
        // The first message wins, because later ones are mostly its consequences. In "drag a 2 to
        // 3 4" the bad x is reported, not the words left over once the reader has lost its place.
        if (error.empty()) error = std::move(message);
    }
    /// Nothing may follow the step's words.
    void End() {
        if (!Done()) Fail("unexpected '" + words_[at_] + "' at the end of the step");
    }

    std::string error;

  private:
    // A reference, and Next returns views into it: the word list must outlive this object, and a
    // step must copy the text it keeps.
    const std::vector<std::string>& words_;
    std::size_t at_;
};

// Appended piece by piece: GCC 12 at -O3 takes "'" + std::string(...) for an overlapping copy.
std::string Quoted(std::string_view word) {
    std::string out(1, '\'');
    out.append(word).push_back('\'');
    return out;
}

// Accepts 0 to 604800 seconds, both ends included, and refuses 0 itself when allowZero is false.
// The 0.0 returned on failure is a placeholder, told from a real 0 only by w.error.
double Seconds(Words& w, std::string_view what, bool allowZero = true) {
    const std::string_view word = w.Next(what);
    if (!w.error.empty()) return 0.0;
    const auto value = ReadNumber(word);
    if (!value || *value < 0.0 || *value > kMaxSeconds || (!allowZero && *value == 0.0)) {
        w.Fail(std::string(what) + " takes seconds" + (allowZero ? " >= 0" : " > 0") + ", not " +
               Quoted(word));
        return 0.0;
    }
    return *value;
}

ScreenCoordinate Coordinate(Words& w, std::string_view what) {
    const std::string_view word = w.Next(what);
    if (!w.error.empty()) return {};
    // "50%" is stored as 50 with the percent flag set, not as 0.5. A lone "%" leaves an empty
    // number and is refused. Pixels may be negative, down to -1000000.
    const bool percent = !word.empty() && word.back() == '%';
    const auto value = ReadNumber(percent ? word.substr(0, word.size() - 1) : word);
    if (!value || (percent && (*value < 0.0 || *value > 100.0)) ||
        (!percent && std::abs(*value) > kMaxPixels)) {
        w.Fail(std::string(what) + " takes pixels or a percentage of the screen (0% to 100%), not " +
               Quoted(word));
        return {};
    }
    return ScreenCoordinate{*value, percent};
}

ScreenPoint Point(Words& w) {
    ScreenPoint p;
    // Each call takes the next word, so x has to be read before y.
    p.x = Coordinate(w, "x");
    p.y = Coordinate(w, "y");
    return p;
}

float AxisValue(Words& w, std::string_view what) {
    const std::string_view word = w.Next(what);
    if (!w.error.empty()) return 0.0f;
    const auto value = ReadFloat(word);
    // Values out of range are refused, not clamped; -1 and 1 themselves pass.
    if (!value || *value < -1.0f || *value > 1.0f) {
        w.Fail(std::string(what) + " takes a value from -1 to 1, not " + Quoted(word));
        return 0.0f;
    }
    return *value;
}

PressAction Press(Words& w) {
    const std::string_view word = w.Next("down, up or press");
    if (word == "down") return PressAction::Down;
    if (word == "up") return PressAction::Up;
    if (word != "press" && w.error.empty()) w.Fail("expected down, up or press, not " + Quoted(word));
    return PressAction::Press;
}

// Reads an optional "timeout S". Callers pass the step's own default as `fallback`, which stays in
// force when the word is absent.
double Timeout(Words& w, double fallback) {
    return w.Take("timeout") ? Seconds(w, "timeout", false) : fallback;
}

int ScreenSide(Words& w, std::string_view what) {
    const std::string_view word = w.Next(what);
    if (!w.error.empty()) return 0;
    const auto value = ReadCount(word);
    if (!value || *value < 1 || *value > static_cast<std::uint64_t>(kMaxScreen)) {
        w.Fail(std::string(what) + " takes pixels from 1 to " + std::to_string(kMaxScreen) + ", not " +
               Quoted(word));
        return 0;
    }
    // The range test above comes first because ReadCount can return values far beyond what an int
    // holds.
    return static_cast<int>(*value);
}

bool OnOff(Words& w) {
    const std::string_view word = w.Next("on or off");
    if (word != "on" && word != "off" && w.error.empty()) w.Fail("expected on or off, not " + Quoted(word));
    // A bad or missing word also yields false, but then the error is set and the step is dropped.
    return word == "on";
}

// --- Steps -------------------------------------------------------------------------------------

Action ReadPointer(Words& w) {
    PointerStep step;
    const std::string_view action = w.Next("down, move or up");
    if (action == "down")
        step.action = PointerStep::Action::Down;
    else if (action == "up")
        step.action = PointerStep::Action::Up;
    else if (action == "move")
        step.action = PointerStep::Action::Move;
    else if (w.error.empty())
        w.Fail("expected down, move or up, not " + Quoted(action));
    step.at = Point(w);
    return step;
}

Action ReadDrag(Words& w) {
    DragStep step;
    step.from = Point(w);
    if (w.error.empty() && !w.Take("to")) w.Fail("a drag goes from x y to x y");
    step.to = Point(w);
    // Options may come in any order, and a repeated "over" replaces the earlier one. The loop ends
    // because each pass either takes a word or, through End(), sets the error.
    while (w.error.empty() && !w.Done()) {
        if (w.Take("over"))
            step.seconds = Seconds(w, "over");
        else if (w.Take("hold"))
            step.hold = true;
        else
            w.End();
    }
    return step;
}

Action ReadKey(Words& w) {
    KeyStep step;
    step.action = Press(w);
    const std::string_view name = w.Next("a key name");
    // Covers a bad action as well as a missing name, so no key is looked up for a line that has
    // already failed.
    if (!w.error.empty()) return step;
    if (const auto key = KeyFromName(name))
        step.keycode = *key;
    else
        w.Fail("unknown key " + Quoted(name));
    return step;
}

// The first word decides which of three step types is returned, and with it which words follow.
Action ReadGamepad(Words& w) {
    const std::string_view kind = w.Next("button, stick or axis");
    if (kind == "button") {
        GamepadButtonStep step;
        step.action = Press(w);
        const std::string_view name = w.Next("a button name");
        if (!w.error.empty()) return step;
        if (const auto button = GamepadButtonFromName(name))
            step.button = *button;
        else
            w.Fail("unknown gamepad button " + Quoted(name));
        return step;
    }
    if (kind == "stick") {
        GamepadStickStep step;
        const std::string_view side = w.Next("left or right");
        if (side != "left" && side != "right" && w.error.empty())
            w.Fail("expected left or right, not " + Quoted(side));
        step.right = side == "right";
        step.x = AxisValue(w, "x");
        step.y = AxisValue(w, "y");
        return step;
    }
    if (kind == "axis") {
        GamepadAxisStep step;
        const std::string_view name = w.Next("an axis name");
        if (!w.error.empty()) return step;
        if (const auto axis = GamepadAxisFromName(name))
            step.axis = *axis;
        else
            w.Fail("unknown gamepad axis " + Quoted(name));
        step.value = AxisValue(w, "the value");
        return step;
    }
    if (w.error.empty()) w.Fail("expected button, stick or axis, not " + Quoted(kind));
    // Only fills the return type: the error is set on this path, so the step is never stored.
    return GamepadButtonStep{};
}

Action ReadTap(Words& w) {
    TapStep step;
    step.target = std::string(w.Next("the name or label of a UI element"));
    // Next reports a missing word, but a written "" counts as a word and needs its own test.
    if (w.error.empty() && step.target.empty()) w.Fail("the name or label of a UI element is empty");
    step.timeout = Timeout(w, step.timeout);
    return step;
}

Action ReadWait(Words& w) {
    WaitLogStep step;
    const std::string_view kind = w.Next("what to wait for (log)");
    if (kind != "log" && w.error.empty()) w.Fail("expected 'wait log TEXT', not wait " + Quoted(kind));
    step.text = std::string(w.Next("the text of the log line"));
    if (w.error.empty() && step.text.empty()) w.Fail("the text of the log line is empty");
    step.timeout = Timeout(w, step.timeout);
    return step;
}

Action ReadFrameTime(Words& w) {
    FrameTimeStep step;
    const std::string_view word = w.Next("the frame time");
    if (!w.error.empty()) return step;
    const auto value = ReadFloat(word);
    // IsFrameTimeAllowed decides what passes. The bounds in the message are plain text and must be
    // kept in line with it by hand.
    if (!value || !std::isfinite(*value) || !IsFrameTimeAllowed(*value))
        w.Fail("frame-time takes seconds from 0 to 1 (0, or at least 0.0001), not " + Quoted(word));
    else
        step.seconds = *value;
    return step;
}

Action ReadResize(Words& w) {
    ResizeStep step;
    step.width = ScreenSide(w, "the width");
    step.height = ScreenSide(w, "the height");
    return step;
}

Action ReadScreenshot(Words& w) {
    ScreenshotStep step;
    step.file = std::string(w.Next("the file"));
    if (w.error.empty() && step.file.empty()) w.Fail("the file is empty");
    return step;
}

Action ReadExpect(Words& w) {
    ExpectHashStep step;
    // Take instead of Next, so a missing word and a wrong one give the same message.
    if (!w.Take("hash")) {
        w.Fail("expected 'expect hash HEX'");
        return step;
    }
    const std::string_view word = w.Next("the hash");
    if (!w.error.empty()) return step;
    if (const auto hash = detail::ReadHex(word))
        step.hash = *hash;
    else
        w.Fail("the hash takes up to 16 hex digits, not " + Quoted(word));
    return step;
}

Action ReadApp(Words& w) {
    AppStateStep step;
    const std::string_view kind = w.Next("focus or pause");
    // "focus" assigns nothing and relies on the default kind of AppStateStep.
    if (kind == "pause")
        step.kind = AppStateStep::Kind::Pause;
    else if (kind != "focus" && w.error.empty())
        w.Fail("expected focus or pause, not " + Quoted(kind));
    step.value = OnOff(w);
    return step;
}

Action ReadTest(Words& w) {
    TestStep step;
    // Demands at least one word and keeps them all uninterpreted, so the End() call in ParseScript
    // finds nothing left over.
    step.words.emplace_back(w.Next("what the test step does"));
    while (!w.Done()) step.words.emplace_back(w.Next("a word"));
    return step;
}

using StepReader = Action (*)(Words&);
// A null `read` marks a header setting, which ParseScript sends to ReadHeader instead.
struct Verb {
    std::string_view name;
    StepReader read;
};
// The count must match the list. A larger one would add entries with an empty name and no reader,
// which a quoted "" at the start of a line would match. The order here is also the order in the
// "unknown step" message.
constexpr std::array<Verb, 17> kVerbs{{
    {"pointer", ReadPointer},
    {"drag", ReadDrag},
    {"key", ReadKey},
    {"gamepad", ReadGamepad},
    {"tap", ReadTap},
    {"wait", ReadWait},
    {"frame-time", ReadFrameTime},
    {"resize", ReadResize},
    {"screenshot", ReadScreenshot},
    {"expect", ReadExpect},
    {"app", ReadApp},
    {"test", ReadTest},
    {"quit", [](Words&) -> Action { return QuitStep{}; }},
    {"relaunch", [](Words&) -> Action { return RelaunchStep{}; }},
    {"seed", nullptr},  // header lines, read by ReadHeader
    {"screen", nullptr},
    {"data", nullptr},
}};

std::string VerbList() {
    std::string out;
    for (const Verb& verb : kVerbs) out += (out.empty() ? "" : ", ") + std::string(verb.name);
    return out;
}

/// Reads "at T", "at frame N", "after T" or "after N frames" from the front of the line.
When ReadWhen(const std::vector<std::string>& words, std::size_t& at, std::string& error) {
    When when;
    // Needs at least one word; ParseScript skips empty lines before calling. Without a time `at`
    // stays untouched, so the verb is word 0.
    if (words[0] != "at" && words[0] != "after") return when;
    const bool absolute = words[0] == "at";
    at = 1;
    Words w(words, 1);
    if (absolute && w.Take("frame")) {
        const std::string_view word = w.Next("the frame");
        const auto frame = ReadCount(word);
        if (!frame && w.error.empty()) w.Fail("at frame takes a whole number >= 0, not " + Quoted(word));
        when = {When::Kind::AtFrame, 0.0, frame.value_or(0)};
        at = 3;
    } else if (!absolute && words.size() > 2 && (words[2] == "frames" || words[2] == "frame")) {
        // The unit follows the number, so the third word is checked first. Otherwise "after 5
        // frames quit" would be read as 5 seconds with "frames" as the step.
        const auto frames = ReadCount(words[1]);
        if (!frames) w.Fail("after N frames takes a whole number >= 0, not " + Quoted(words[1]));
        when = {When::Kind::AfterFrames, 0.0, frames.value_or(0)};
        at = 3;
    } else {
        const double seconds = Seconds(w, absolute ? "at" : "after");
        when = {absolute ? When::Kind::AtTime : When::Kind::AfterTime, seconds, 0};
        // `at` is the index of the verb: "after 1.5 quit" gives AfterTime 1.5 and index 2, while
        // "at frame 10 quit" gives index 3.
        at = 2;
    }
    // Callers must look at the error before using `at`, which can lie past the end: a bare "at
    // frame" has two words but sets 3.
    error = w.error;
    return when;
}

/// "seed N", "screen W H" and "data fresh": settings of the whole run, before the first step.
void ReadHeader(std::string_view verb, Words& w, Script& script, bool stepsBegan) {
    if (stepsBegan) {
        w.Fail(std::string(verb) + " must come before the first step");
        return;
    }
    if (verb == "seed") {
        const std::string_view word = w.Next("the seed");
        const auto seed = ReadCount(word);
        if (w.error.empty() && (!seed || *seed > 0xFFFFFFFFull))
            w.Fail("seed takes a whole number from 0 to 4294967295, not " + Quoted(word));
        if (script.seed && w.error.empty()) w.Fail("the seed is given twice");
        // An empty error proves that `seed` holds a value and fits 32 bits, since the test above
        // fails the line otherwise.
        if (w.error.empty()) script.seed = static_cast<std::uint32_t>(*seed);
    } else if (verb == "data") {
        const std::string_view word = w.Next("fresh");
        if (w.error.empty() && word != "fresh") w.Fail("expected 'data fresh', not data " + Quoted(word));
        if (script.freshData && w.error.empty()) w.Fail("data fresh is given twice");
        if (w.error.empty()) script.freshData = true;
    } else {
        // Every header verb other than "seed" and "data" lands here, so a new one needs its own
        // branch before this.
        const int width = ScreenSide(w, "the width");
        const int height = ScreenSide(w, "the height");
        if (script.screenWidth && w.error.empty()) w.Fail("the screen is given twice");
        // Width and height are stored together or not at all.
        if (w.error.empty()) {
            script.screenWidth = width;
            script.screenHeight = height;
        }
    }
}

}  // namespace

ScriptParse ParseScript(std::string_view text) {
    ScriptParse out;
    if (text.size() > kMaxScriptBytes) {
        out.errors.push_back({1, "the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes"});
        return out;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark
    // The size limit allows at most 67108864 bytes and so no more lines than that, which fits an
    // int.
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A line break at the very end leaves no text and so starts no extra line: "a\nb\n" is two
        // lines.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto fail = [&](std::string message) { out.errors.push_back({number, std::move(message)}); };

        const detail::LineTokens tokens = detail::Tokenize(line);
        if (!tokens.error.empty()) {
            fail(tokens.error);
            continue;
        }
        // Blank and comment lines yield nothing but were counted above, so reported numbers match
        // the text.
        if (tokens.words.empty()) continue;
        std::size_t at = 0;
        std::string error;
        const When when = ReadWhen(tokens.words, at, error);
        if (!error.empty()) {
            fail(error);
            continue;
        }
        if (at >= tokens.words.size()) {
            fail("a time with no step after it");
            continue;
        }
        const std::string& verb = tokens.words[at];
        const Verb* found = nullptr;
        for (const Verb& v : kVerbs)
            if (v.name == verb) found = &v;
        if (found == nullptr) {
            fail("unknown step " + Quoted(verb) + " (steps: " + VerbList() + ")");
            continue;
        }
        Words w(tokens.words, at + 1);
        if (found->read == nullptr) {
            // Failing first also keeps the setting out of the script, because ReadHeader stores
            // only while the error is empty.
            if (when.kind != When::Kind::Next)
                w.Fail(verb + " is a setting of the whole run and takes no time");
            // Only steps that were kept count as begun; a line that failed does not block a later
            // header.
            ReadHeader(verb, w, out.script, !out.script.steps.empty());
            w.End();
            if (!w.error.empty()) fail(w.error);
            continue;
        }
        Step step{number, when, found->read(w)};
        // Must follow the reader, because only then are the words still left over unexpected.
        w.End();
        if (!w.error.empty()) {
            fail(w.error);
            continue;
        }
        out.script.steps.push_back(std::move(step));
    }
    return out;
}

// No break follows the last line, and an empty list gives "". An entry reads like "a.txt:3: the
// file is empty".
std::string FormatErrors(std::string_view source, const std::vector<ScriptError>& errors) {
    std::string out;
    for (const ScriptError& e : errors) {
        if (!out.empty()) out += '\n';
        out += std::string(source) + ":" + std::to_string(e.line) + ": " + e.message;
    }
    return out;
}

}  // namespace engine::script
