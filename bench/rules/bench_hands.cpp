// The hand classifiers over every five-card hand. per_hand is the time for one hand.

#include "rules/cards.h"

#include <benchmark/benchmark.h>

namespace {

// 52 choose 5, the number of hands the nested loops visit.
constexpr double kHandCount = 2598960;

template <int (*classify)(int, int, int, int, int)> void everyHand(benchmark::State& state)
{
    for (auto _ : state) {
        int sum = 0;
        // Strictly rising cards a < b < c < d < e visit each five-card combination exactly once.
        for (int a = 1; a <= 48; ++a)
            for (int b = a + 1; b <= 49; ++b)
                for (int c = b + 1; c <= 50; ++c)
                    for (int d = c + 1; d <= 51; ++d)
                        for (int e = d + 1; e <= 52; ++e)
                            sum += classify(a, b, c, d, e);
        // Passing the sum on keeps the compiler from dropping the classifier calls.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kHandCount));
    // The count is multiplied by the iterations and divided by the time to give hands per second;
    // inverting that gives the time for one hand.
    state.counters["per_hand"] = benchmark::Counter(
        kHandCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EvaluateHand(benchmark::State& state)
{
    everyHand<quintara::classifyHand>(state);
}
void BM_EvaluateHandStepwise(benchmark::State& state)
{
    everyHand<quintara::classifyHandStepwise>(state);
}

} // namespace

BENCHMARK(BM_EvaluateHand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateHandStepwise)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
