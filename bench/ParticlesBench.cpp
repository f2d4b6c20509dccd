/*
 * Measures the cost of a step while one looping emitter keeps a steady crowd of particles alive.
 * The system updates itself once auto update is started, so stepping the rig is all that the timed
 * loop needs to do.
 */
#include "support/LibraryRig.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/particles/ZQParticles.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zq;

/// One step with that many particles alive. Each lives a second, so a sixtieth of them die and are born in
/// it.
void particles(benchmark::State& state) {
    support::LibraryRig rig;
    Images& images = rig.library().images;
    auto& system = rig.make<ZQParticles>(rig.engine(), images);
    const LoadedSheet sheet =
        images.newImageSheet("assets/ScreenGame/Game-sheet.png", "assets.ScreenGame.Game-sheet");
    system.CreateParticleType("bubble", {.ImageSheet = sheet.imageSheet,
                                         .SheetInfo = &sheet.sheetInfo,
                                         .frames = {"part_bubbles"},
                                         .velocityStart = 50,
                                         .directionVariation = 360,
                                         .fadeInSpeed = -0.5,
                                         .emissionShape = EmissionShape::disc,
                                         .emissionRadius = 50});
    system.CreateEmitter("source", {.x = 240, .y = 160, .loop = true});
    // The argument is the rate per second; with lives of one second, a rate of 1000 settles at
    // about 1000 alive.
    system.AttachParticleType("source", "bubble", static_cast<double>(state.range(0)), 1h, 0ms);
    system.StartEmitter("source");
    system.StartAutoUpdate();
    // Two seconds is twice a particle's life, so births and deaths balance before timing starts.
    rig.wait(2s);

    std::int64_t moved = 0;
    for (auto _ : state) {
        rig.step();
        moved += system.CountParticles();
    }
    // Items are particles summed over the steps, so the reported rate is particles moved per
    // second.
    state.SetItemsProcessed(moved);
}
BENCHMARK(particles)->Name("Particles")->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
