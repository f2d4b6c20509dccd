#include "support/LibraryRig.h"
#include "zqlibrary/progress/ZQPlayerLevelManager.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace {

using namespace zq;
using Clock = std::chrono::steady_clock;

/// One gain of experience that pays for that many levels, from a new player: each level is announced to a
/// listener, its threshold worked out and cached, and the record saved.
void levelGain(benchmark::State& state) {
    const auto levels = static_cast<double>(state.range(0));
    support::LibraryRig rig;
    ZQSettingsFile& settings = rig.library().settings;
    long events = 0;
    rig.runtime().bus.addEventListener(kPlayerLevelEvent, rig,
                                       [&events](const PlayerLevelEvent&) { ++events; });
    // Every level costs 100, so the threshold of level n is 100 (n - 1).
    const PlayerLevelOptions options{.initialExperienceToLevelUp = 100,
                                     .experienceProgression = {kConstantProgression, {.base = 100}}};
    for (auto _ : state) {
        settings.write(options.key, nullptr);
        ZQPlayerLevelManager player(rig.runtime(), settings, options);
        const auto begin = Clock::now();
        player.increaseExperience(100 * levels);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        if (player.getLevel() != 1 + static_cast<int>(levels))
            state.SkipWithError("the gain reached another level");
    }
    benchmark::DoNotOptimize(events);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The longest gain that is walked level by level, and one past it, which skips the rest after that walk.
BENCHMARK(levelGain)
    ->Name("PlayerLevel/Gain")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Arg(1000)
    ->Arg(175'000)
    ->Arg(1'000'000)
    ->Iterations(3);

} // namespace
