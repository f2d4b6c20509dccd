/*
 * Times batches of timers from start to cancel or firing, on one clock that runs on from iteration
 * to iteration.
 */
#include "engine/runtime/Timers.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// Starts timers spread over a second, cancels every other one and fires the rest.
void timers(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const Owner owner;
    Timers timers;
    std::vector<Timer> started(count);
    long fired = 0;
    for (auto _ : state) {
        // 7919 and 1000 share no factor, so every 1000 timers in a row take each delay from 0 to
        // 999 ms once, out of order: 0, 919, 838.
        for (int i = 0; i < count; ++i)
            started[i] = timers.start(owner, Millis(i * 7919L % 1000), [&fired] { ++fired; });
        for (int i = 0; i < count; i += 2)
            started[i].cancel();
        for (int step = 0; step < kStepsPerSecond; ++step)
            timers.advanceTo(timers.now() + kStepTime);
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(timers)->Name("Timers")->Arg(1000)->Arg(50000);

} // namespace
