/*
 * Collects one sample per measured frame up to a fixed number, then reduces them to a median, a
 * 99th percentile and a maximum per figure and prints those as text. AppRun adds the samples while
 * the run goes on, and calls Summarize and FormatProfile once the run ends. Each figure is ranked
 * on its own, so the maxima of two figures may come from different frames.
 */
#include "engine/platform/FrameProfile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

// Sorts the caller's vector in place. With 200 values the rank is 198, so p99 is the third
// largest; below 100 values the rank equals the count and p99 is the maximum.
Spread SpreadOf(std::vector<double>& values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // Nearest rank: the smallest value that at least 99 % of the frames do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
    const double median = n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
    // Ranks count from 1 and indexes from 0; the lower bound of 1 keeps the unsigned subtraction
    // from wrapping.
    return {median, values[std::max<std::size_t>(rank, 1) - 1], values.back()};
}

FrameProfile::FrameProfile(std::uint64_t frames) : capacity_(static_cast<std::size_t>(frames)) {
    // Room is taken up front, so Add does not reallocate in the middle of a run.
    samples_.reserve(capacity_);
}

void FrameProfile::Add(const FrameSample& sample) {
    if (!Full()) samples_.push_back(sample);
}

ProfileSummary FrameProfile::Summarize(const ProfileContext& context) const {
    ProfileSummary out;
    out.context = context;
    out.frames = samples_.size();
    // One scratch buffer serves every figure: each call of spread overwrites all of it before
    // SpreadOf reorders it, and samples_ keeps its frame order.
    std::vector<double> values(samples_.size());
    auto spread = [&](auto figure) {
        std::transform(samples_.begin(), samples_.end(), values.begin(),
                       [&](const FrameSample& s) { return static_cast<double>(figure(s)); });
        return SpreadOf(values);
    };
    out.simulationMs = spread([](const FrameSample& s) { return s.simulationSeconds * 1000.0; });
    out.renderMs = spread([](const FrameSample& s) { return s.renderSeconds * 1000.0; });
    out.allocations = spread([](const FrameSample& s) { return s.allocations; });
    out.stepAllocations = spread([](const FrameSample& s) { return s.stepAllocations; });
    out.drawCalls = spread([](const FrameSample& s) { return s.drawCalls; });
    out.sceneDrawCalls = spread([](const FrameSample& s) { return s.sceneDrawCalls; });
    out.uiDrawCalls = spread([](const FrameSample& s) { return s.uiDrawCalls; });
    out.triangles = spread([](const FrameSample& s) { return s.triangles; });
    for (const FrameSample& s : samples_) {
        out.totalAllocations += s.allocations;
        if (s.allocations > 0) ++out.framesThatAllocated;
    }
    return out;
}

namespace {
// The values go through C varargs, so each must match its format specifier exactly, which is why
// callers cast 64-bit counts to unsigned long long. Text beyond 255 characters is cut off.
std::string Format(const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

std::string Milliseconds(const Spread& s) {
    return Format("median %.3f ms, p99 %.3f ms, max %.3f ms", s.median, s.p99, s.max);
}

std::string Counts(const Spread& s) {
    // Counts arrive as doubles, and an even number of frames can give a median such as 2.5, which
    // prints without its fraction.
    return Format("median %.0f, p99 %.0f, max %.0f", s.median, s.p99, s.max);
}

std::string SinceStart(const std::optional<double>& seconds) {
    return seconds ? Format("%.1f ms", *seconds * 1000.0) : std::string("not reached");
}
}  // namespace

std::string FormatProfile(const ProfileSummary& summary) {
    const ProfileContext& c = summary.context;
    std::string out = "profile: ";
    out += Format("%zu of %llu frames from frame %llu, %s%s\n", summary.frames,
                  static_cast<unsigned long long>(c.requestedFrames),
                  static_cast<unsigned long long>(c.firstFrame), c.headless ? "headless" : "window",
                  c.paced ? ", paced" : "");
    out += "simulation per frame: " + Milliseconds(summary.simulationMs) + "\n";
    // Without a counter AppRun records zeros, which would read as a run that never allocated.
    if (c.heapCounted) {
        out += "heap allocations per frame: " + Counts(summary.allocations) +
               Format("; %llu in all, in %zu frames\n",
                      static_cast<unsigned long long>(summary.totalAllocations), summary.framesThatAllocated);
        out += "heap allocations per step: " + Counts(summary.stepAllocations) + "\n";
    } else {
        out += "heap allocations per frame: not counted in this build\n";
    }
    if (c.headless) {
        out += "draw calls per frame: none (headless)\n";
    } else {
        out += "render per frame: " + Milliseconds(summary.renderMs) + "\n";
        out += "draw calls per frame: " + Counts(summary.drawCalls) + "\n";
        out += "draw calls of the scene: " + Counts(summary.sceneDrawCalls) +
               "; of the UI canvas: " + Counts(summary.uiDrawCalls) + "\n";
        out += "triangles per frame: " + Counts(summary.triangles) + "\n";
    }
    out += Format("peak RSS: %.1f MB\n", static_cast<double>(c.peakResidentBytes) / (1024.0 * 1024.0));
    out += "start to first screen: " + SinceStart(c.firstScreenSeconds) + "\n";
    out += "start to first playable frame: " + SinceStart(c.firstPlayableSeconds) + "\n";
    return out;
}

}  // namespace engine
