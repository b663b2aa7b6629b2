#pragma once
/// What `--profile N` measures: N frames of the running game, each timed and counted, then summed
/// up as median, 99th percentile and maximum. Measurement only: nothing here feeds the simulation,
/// so a profiled headless run ends in the same state as one that is not.
///
///     FrameProfile profile(3600);           // sized once: recording a frame allocates nothing
///     profile.Add(sample);                  // each frame, until Full()
///     std::fputs(FormatProfile(profile.Summarize(extra)).c_str(), stdout);

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One frame as measured.
struct FrameSample {
    double simulationSeconds = 0.0;  ///< [s] the world's step
    double renderSeconds = 0.0;      ///< [s] drawing and presenting (window backend)
    /// Heap allocations of the whole frame and of its step alone (every thread of the process).
    std::uint64_t allocations = 0;
    std::uint64_t stepAllocations = 0;
    std::size_t drawCalls = 0;  ///< window backend: all, and those of the scene and the UI canvas
    std::size_t sceneDrawCalls = 0;
    std::size_t uiDrawCalls = 0;
    std::size_t triangles = 0;
};

/// Median, 99th percentile (nearest rank) and maximum of one figure over the profiled frames.
struct Spread {
    double median = 0.0;
    double p99 = 0.0;
    double max = 0.0;
};

/// Of a list of values (reordered in place); all zero for an empty list.
Spread SpreadOf(std::vector<double>& values);

/// What the run knew besides the frames themselves.
struct ProfileContext {
    bool headless = true;
    bool paced = false;
    bool heapCounted = false;  ///< false in builds that cannot count allocations (sanitizers)
    std::uint64_t requestedFrames = 0;
    std::uint64_t firstFrame = 0;                ///< the run's frame the profile began at
    std::optional<double> firstScreenSeconds;    ///< [s] process start to the first screen shown
    std::optional<double> firstPlayableSeconds;  ///< [s] process start to the first playable frame
    std::uint64_t peakResidentBytes = 0;
};

struct ProfileSummary {
    ProfileContext context;
    std::size_t frames = 0;
    Spread simulationMs;
    Spread renderMs;
    Spread allocations;
    Spread stepAllocations;
    std::uint64_t totalAllocations = 0;
    std::size_t framesThatAllocated = 0;
    Spread drawCalls;
    Spread sceneDrawCalls;
    Spread uiDrawCalls;
    Spread triangles;
};

class FrameProfile {
  public:
    /// Holds room for `frames` samples.
    explicit FrameProfile(std::uint64_t frames);

    void Add(const FrameSample& sample);
    bool Full() const { return samples_.size() >= capacity_; }
    std::size_t Count() const { return samples_.size(); }

    ProfileSummary Summarize(const ProfileContext& context) const;

  private:
    std::size_t capacity_;
    std::vector<FrameSample> samples_;
};

/// The report `--profile` prints: one figure a line, "name: values".
std::string FormatProfile(const ProfileSummary& summary);

}  // namespace engine
