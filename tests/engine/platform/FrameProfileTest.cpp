/*
 * Checks the arithmetic and the wording of frame profiling: SpreadOf on plain lists of numbers,
 * then FrameProfile filled with hand-made samples, summarized and formatted. Times go in as
 * seconds and come out as milliseconds. No clock or renderer takes part, so the expected figures
 * can be worked out by hand from the samples.
 */
#include "engine/platform/FrameProfile.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace engine::test {
namespace {

struct SpreadCase {
    const char* name;
    std::vector<double> values;
    Spread expected;
};

class SpreadOfTest : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadOfTest, GivesMedianNearestRankP99AndMax) {
    std::vector<double> values = GetParam().values;
    const Spread s = SpreadOf(values);
    EXPECT_DOUBLE_EQ(s.median, GetParam().expected.median);
    EXPECT_DOUBLE_EQ(s.p99, GetParam().expected.p99);
    EXPECT_DOUBLE_EQ(s.max, GetParam().expected.max);
}

std::vector<double> OneTo(int n) {
    std::vector<double> v(static_cast<std::size_t>(n));
    std::iota(v.rbegin(), v.rend(), 1.0);  // descending: the order given must not matter
    return v;
}

// `even` sorts to 1, 2, 3, 4: the median is the mean of the middle two, 2.5, and p99 takes rank
// ceil(0.99 * 4) = 4, the largest. An empty list has no rank to take and gives zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadOfTest,
    ::testing::Values(SpreadCase{"empty", {}, {0, 0, 0}}, SpreadCase{"one", {4}, {4, 4, 4}},
                      SpreadCase{"odd", {5, 1, 3}, {3, 5, 5}}, SpreadCase{"even", {4, 1, 3, 2}, {2.5, 4, 4}},
                      // 1..100: the 99th value; 1..200: the 198th, so two slow frames in 200 stay out of p99.
                      SpreadCase{"hundred", OneTo(100), {50.5, 99, 100}},
                      SpreadCase{"twoHundred", OneTo(200), {100.5, 198, 200}},
                      SpreadCase{"oneHitch",
                                 [] {
                                     // Of 1000 sorted values p99 takes the 990th, so a single 40
                                     // at the end shows in the maximum alone.
                                     std::vector<double> v(1000, 1.0);
                                     v[500] = 40.0;
                                     return v;
                                 }(),
                                 {1, 1, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameProfileTest, KeepsTheFramesAskedForAndSumsThemUp) {
    // Room for three of the five frames added below: 1, 2 and 3 ms stay, with 11, 12 and 13 draw
    // calls. Were the last two kept, the maxima would be 5 ms and 15.
    FrameProfile profile(3);
    for (int i = 1; i <= 5; ++i) {
        FrameSample s;
        s.simulationSeconds = 0.001 * i;
        // Frame 2 lies within the three kept, so its 7 allocations are the whole total and it is
        // the one frame that allocated.
        s.allocations = i == 2 ? 7 : 0;
        s.stepAllocations = i == 2 ? 5 : 0;
        s.drawCalls = static_cast<std::size_t>(10 + i);
        s.triangles = 100;
        profile.Add(s);
    }
    EXPECT_TRUE(profile.Full());
    EXPECT_EQ(profile.Count(), 3u) << "frames past the profile are not kept";
    const ProfileSummary summary = profile.Summarize({});
    EXPECT_EQ(summary.frames, 3u);
    EXPECT_DOUBLE_EQ(summary.simulationMs.median, 2.0);
    EXPECT_DOUBLE_EQ(summary.simulationMs.max, 3.0);
    EXPECT_EQ(summary.totalAllocations, 7u);
    EXPECT_EQ(summary.framesThatAllocated, 1u);
    EXPECT_DOUBLE_EQ(summary.stepAllocations.max, 5.0);
    EXPECT_DOUBLE_EQ(summary.drawCalls.max, 13.0);
}

TEST(FrameProfileTest, ReportSaysWhatWasAndWasNotMeasured) {
    FrameProfile profile(2);
    // Filled by position: simulation seconds, a second time that the lines below do not check,
    // allocations, step allocations, draw calls in all, of the scene and of the canvas, then
    // triangles.
    profile.Add({0.0005, 0.002, 3, 1, 12, 9, 2, 3400});
    profile.Add({0.0015, 0.004, 0, 0, 14, 11, 2, 3600});
    ProfileContext context;
    context.requestedFrames = 2;
    context.firstFrame = 41;
    context.heapCounted = true;
    context.headless = false;
    context.paced = true;
    context.firstScreenSeconds = 0.1234;
    // Must print as 48.0 MB, so a megabyte in the report is 1024 * 1024 bytes.
    context.peakResidentBytes = 48u * 1024u * 1024u;
    const std::string window = FormatProfile(profile.Summarize(context));
    // Medians that end in a half print as the even neighbour: allocations of 3 and 0 give 1.5,
    // shown as 2, while 1 and 0 per step give 0.5, shown as 0.
    for (const char* line :
         {"profile: 2 of 2 frames from frame 41, window, paced\n",
          "simulation per frame: median 1.000 ms, p99 1.500 ms, max 1.500 ms\n",
          "heap allocations per frame: median 2, p99 3, max 3; 3 in all, in 1 frames\n",
          "heap allocations per step: median 0, p99 1, max 1\n",
          "draw calls per frame: median 13, p99 14, max 14\n",
          "draw calls of the scene: median 10, p99 11, max 11; of the UI canvas: median 2, p99 2, max 2\n",
          "triangles per frame: median 3500, p99 3600, max 3600\n", "peak RSS: 48.0 MB\n",
          "start to first screen: 123.4 ms\n", "start to first playable frame: not reached\n"})
        EXPECT_NE(window.find(line), std::string::npos) << "missing: " << line << "in:\n" << window;

    // The samples still hold allocations, draw calls and triangles, so the report has to leave
    // them out because of the context's flags and not because the figures are zero.
    context.headless = true;
    context.paced = false;
    context.heapCounted = false;
    const std::string headless = FormatProfile(profile.Summarize(context));
    EXPECT_NE(headless.find("frames from frame 41, headless\n"), std::string::npos) << headless;
    EXPECT_NE(headless.find("heap allocations per frame: not counted in this build"), std::string::npos);
    EXPECT_NE(headless.find("draw calls per frame: none (headless)"), std::string::npos);
    EXPECT_EQ(headless.find("triangles"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
