#include "game/Application/UpgradesManager.h"
#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenGame/Game.h"
#include "game/Screens/ScreenGame/GameConfiguration.h"
#include "game/Screens/ScreenGame/Spawn.h"
#include "support/GameRig.h"
#include "zqlibrary/commerce/ZQCredits.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

/// A game at the top upgrade levels with all of its fish around the hero, and every poke still to come.
class BusiestGame : public support::GameRig {
public:
    BusiestGame() {
        skipTutorial();
        for (const Upgrade upgrade : kAllUpgrades)
            library().credits.setCredits(UpgradesManager::creditOf(upgrade),
                                         context().upgrades.getUpgradeLevel(upgrade).maximum);
        enterPlay();

        // Left to poke, the first fish would end the game before the last had come.
        const auto limit = static_cast<std::size_t>(context().configuration.getSpawnLimit());
        waitUntil([&] {
            for (Spawn* each : fish())
                each->stopPoke();
            return fish().size() == limit;
        });

        const Point head = game().character().head().position();
        double angle = 0;
        for (Spawn* each : fish()) {
            each->setPosition(head + Point{std::cos(angle), std::sin(angle)} * 75);
            each->schedulePoke();
            ++angle;
        }
        wait(500ms);
    }

    std::vector<Spawn*> fish() { return library().notification.ask(kPingSpawnNotification); }
};

/// The swarm takes about two seconds to end a game, so the game is set up again, off the clock, before it
/// does.
void busiestStep(benchmark::State& state) {
    constexpr int kLastPoke = 200;
    std::optional<BusiestGame> rig(std::in_place);
    for (auto _ : state) {
        if (rig->game().pokeCounter() > kLastPoke) {
            state.PauseTiming();
            rig.emplace();
            state.ResumeTiming();
        }
        rig->step();
    }
    state.counters["fish"] = static_cast<double>(rig->fish().size());
}
BENCHMARK(busiestStep)
    ->Name("Game/BusiestStep")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->UseRealTime();

void busiestDraw(benchmark::State& state) {
    BusiestGame rig;
    rig.pixel({});
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.pixel({}));
    state.counters["fish"] = static_cast<double>(rig.fish().size());
}
BENCHMARK(busiestDraw)->Name("Game/BusiestDraw")->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
