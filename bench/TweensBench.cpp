/*
 * Measures many tweens running at once, from their start through every step to their completion
 * callbacks. The objects are made once, before timing, and reused by each iteration.
 */
#include "support/LibraryRig.h"
#include "zqlibrary/lifecycle/TransitionControls.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zq;

struct Mover : Group, TransitionControls {
    explicit Mover(ZQLibrary& library) : Group(library.display), TransitionControls(library.tweens) {}
};

/// Starts a tween on each object and steps until all are complete.
void tweens(benchmark::State& state) {
    support::LibraryRig rig;
    std::vector<Mover*> movers;
    while (std::ssize(movers) < state.range(0))
        movers.push_back(&rig.stage().add<Mover>(rig.library()));

    std::int64_t completed = 0;
    for (auto _ : state) {
        // The offset is relative, so a mover has 10 further to go in each iteration instead of
        // already standing at its target.
        for (Mover* mover : movers)
            mover->startTransition("move", {.x = 10,
                                            .y = 10,
                                            .delta = true,
                                            .time = 250ms,
                                            .transition = easing::outCubic,
                                            .onComplete = [&completed] { ++completed; }});
        // The extra step leaves room for the one in which the tweens reach their end.
        rig.wait(250ms + engine::kStepTime);
    }
    // Counted by the callbacks, so a tween that did not complete adds nothing to the rate.
    state.SetItemsProcessed(completed);
}
BENCHMARK(tweens)->Name("Tweens")->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
