/*
 * Reads the command line from left to right into an AppOptionsParse, checking each value as it is
 * met. The first bad argument ends the reading with a message in the error field, while what was
 * read before it stays set. Nothing is printed here; the caller decides what to show from the
 * help, version and error fields.
 */
#include "engine/platform/AppOptions.hpp"

#include "engine/log/LogSetup.hpp"
#include "engine/script/Script.hpp"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
// Succeeds only when the whole text is the number: "12x" leaves ptr at the x and is refused. Empty
// text, a leading space or plus sign, a minus for an unsigned type and a value too large for T are
// refused as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// The defaults quoted here are plain text, so a default changed in AppOptions has to be changed
// here too. The text ends with a newline because its callers print it without adding one.
std::string AppUsage(const std::string& programName) {
    return "Usage: " + programName +
           " [options]\n"
           "  --headless            run without a window (frames are stepped at --frame-time)\n"
           "  --frames N            quit after N frames\n"
           "  --data-dir DIR        where preferences and logs live (default: $XDG_DATA_HOME/pilfero)\n"
           "  --assets DIR          the assets folder (default: found beside the binary, else ./assets)\n"
           "  --seed N              random seed (default: the script's, else drawn and logged)\n"
           "  --log-level L         debug, info, warning, error or off (default info)\n"
           "  --screenshot FILE     write the last frame to FILE (PNG) before quitting\n"
           "  --frame-time S        length of a headless frame in seconds: 0, or 0.0001 to 1 (default 1/60)\n"
           "  --size WxH            window size in pixels (default 540x960)\n"
           "  --service KEY=VALUE   a setting of the local services, over services.json (repeatable)\n"
           "  --script FILE         drive the run with the steps of FILE (docs/scripts.md)\n"
           "  --record FILE         write every input and frame time of the run to FILE\n"
           "  --replay FILE         play a recording back with its frame times\n"
           "  --profile N           measure N frames once playable, print the figures and quit\n"
           "  --paced               headless frames keep the pace of --frame-time in real time\n"
           "  --version             print the version\n"
           "  --help                show this text\n";
}

// An option given twice keeps its last value, except --service, which collects them all.
AppOptionsParse ParseAppOptions(const std::vector<std::string>& args) {
    AppOptionsParse out;
    AppOptions& o = out.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like: "--data-dir --headless" names a folder
        // "--headless". It moves the loop's own i forward, so the value is not read again as an
        // option.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                out.error = arg + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            out.showHelp = true;
        } else if (arg == "--version") {
            out.showVersion = true;
        } else if (arg == "--paced") {
            o.paced = true;
        } else if (arg == "--profile") {
            std::uint64_t n = 0;
            if (!value(v)) return out;
            // The comma expression stores the message first and then returns out; the other
            // refusals below use the same form.
            if (!ParseNumber(v, n) || n == 0 || n > kMaxProfileFrames)
                return out.error = "--profile takes a number of frames from 1 to " +
                                   std::to_string(kMaxProfileFrames) + ", not '" + v + "'",
                       out;
            o.profile = n;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            std::uint64_t n = 0;
            if (!value(v)) return out;
            // Unlike --profile, 0 is accepted here.
            if (!ParseNumber(v, n)) return out.error = "--frames takes a whole number, not '" + v + "'", out;
            o.frames = n;
        } else if (arg == "--data-dir") {
            if (!value(v)) return out;
            if (v.empty()) return out.error = "--data-dir needs a folder; an empty one is not taken", out;
            o.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v)) return out;
            if (v.empty()) return out.error = "--assets needs a folder; an empty one is not taken", out;
            o.assetsDir = v;
            // Tells RunAppFromCommandLine to keep this folder instead of searching beside the
            // binary.
            out.assetsGiven = true;
        } else if (arg == "--seed") {
            if (!value(v)) return out;
            std::uint32_t seed = 0;
            // The 32-bit type sets the range: 4294967296 overflows and is refused, not wrapped to
            // 0.
            if (!ParseNumber(v, seed))
                return out.error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'", out;
            o.seed = seed;
        } else if (arg == "--script" || arg == "--replay" || arg == "--record") {
            if (!value(v)) return out;
            if (v.empty()) return out.error = arg + " needs a file", out;
            (arg == "--script" ? o.script : arg == "--replay" ? o.replay : o.record) = v;
        } else if (arg == "--log-level") {
            if (!value(v)) return out;
            const auto parsed = log::ParseLevel(v);
            if (!parsed.level) return out.error = "--log-level: " + parsed.error, out;
            o.logLevel = *parsed.level;
        } else if (arg == "--screenshot") {
            if (!value(v)) return out;
            o.screenshot = v;
        } else if (arg == "--frame-time") {
            if (!value(v)) return out;
            float t = 0;
            // from_chars also reads "inf" and "nan" as floats, hence the finite test. The allowed
            // range comes from the script library.
            if (!ParseNumber(v, t) || !std::isfinite(t) || !script::IsFrameTimeAllowed(t))
                return out.error =
                           "--frame-time takes seconds between 0 and 1 (0, or at least 0.0001), not '" + v +
                           "'",
                       out;
            o.frameTime = t;
        } else if (arg == "--size") {
            if (!value(v)) return out;
            const auto x = v.find('x');
            int w = 0, h = 0;
            // For "540x960" x is 3, giving "540" and "960". "540x" leaves an empty height and
            // "540x960x2" a height of "960x2", and ParseNumber refuses both. Negative sizes parse
            // but fall below 64.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                return out.error = "--size takes WIDTHxHEIGHT between 64 and 8192, not '" + v + "'", out;
            o.width = w;
            o.height = h;
        } else if (arg == "--service") {
            if (!value(v)) return out;
            const auto eq = v.find('=');
            // Only the key must be non-empty: "KEY=" passes and "=0.5" does not. The text is
            // stored unsplit, in command-line order.
            if (eq == std::string::npos || eq == 0)
                return out.error = "--service takes KEY=VALUE, not '" + v + "'", out;
            o.serviceSettings.push_back(v);
        } else {
            out.error = "unknown option '" + arg + "'";
            return out;
        }
    }
    // Checked after the loop because the two options can come in either order.
    if (o.script && o.replay) out.error = "--script and --replay cannot be given together";
    return out;
}

}  // namespace engine
