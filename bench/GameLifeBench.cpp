#include "game/Constants.h"
#include "game/Screens/ScreenGame/Game.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

/// The step in which a game ends: the hero puffs up, the fish pay their coins, and the settings, the credits
/// and the scores are saved. Each iteration plays a game up to that step off the clock.
void overStep(benchmark::State& state) {
    support::GameRig rig;
    rig.skipTutorial();
    rig.enterPlay();
    for (auto _ : state) {
        while (rig.game().state() != GameState::start)
            rig.step();
        for (;;) {
            const auto begin = Clock::now();
            rig.step();
            const auto end = Clock::now();
            if (rig.game().state() == GameState::over) {
                state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
                break;
            }
        }
    }
}
BENCHMARK(overStep)->Name("Game/OverStep")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(20);

/// From start-up to the first frame of the title: the library, the game's modules, the scenery and the
/// loading screen, up to the home scene drawn.
void start(benchmark::State& state) {
    for (auto _ : state) {
        support::GameRig rig;
        rig.skipTutorial();
        const auto begin = Clock::now();
        rig.start();
        rig.waitUntil([&] {
            const engine::Scene* scene = rig.engine().scenes.currentScene();
            return scene && scene->sceneName() == kHomeScreen;
        });
        rig.pixel({});
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}
BENCHMARK(start)->Name("Game/Start")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace
