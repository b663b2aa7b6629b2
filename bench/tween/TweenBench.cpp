// Per-frame cost of running tweens, and the heap allocations a steady-state frame makes (goal 0).
#include "AllocationCounter.hpp"

#include "engine/tween/TweenSystem.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::TweenSystem;

constexpr float kFrame = 1.0f / 60.0f;

/// Runs frames after a warm-up and reports time and allocations per frame.
void RunFrames(benchmark::State& state, TweenSystem& tweens) {
    for (int i = 0; i < 10; ++i) tweens.Advance(kFrame, kFrame);  // every tween started
    bench::AllocationScope allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        tweens.Advance(kFrame, kFrame);
        ++frames;
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.Count()) / static_cast<double>(std::max<std::int64_t>(frames, 1)));
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    state.SetItemsProcessed(frames * state.range(0));
}

void FloatTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenSystem tweens;
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i)
        tweens.To(&values[i], 1.0f, 0.5f + 0.001f * static_cast<float>(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    RunFrames(state, tweens);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(FloatTweens)->Arg(1000)->Arg(10000);

void SequencesOfTweens(benchmark::State& state) {
    // Each sequence: a fade and a joined move, a wait and a callback, looping forever.
    const auto count = static_cast<std::size_t>(state.range(0)) / 2;
    TweenSystem tweens;
    std::vector<float> values(count * 2, 0.0f);
    int calls = 0;
    for (std::size_t i = 0; i < count; ++i) {
        tweens.Sequence()
            .Append(tweens.To(&values[2 * i], 1.0f, 0.5f))
            .Join(tweens.To(&values[2 * i + 1], 4.0f, 0.25f).SetEase(Ease::OutBack))
            .AppendInterval(0.1f)
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, tweens);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(SequencesOfTweens)->Arg(1000);

}  // namespace
