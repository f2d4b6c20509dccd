/*
 * Registers three particle types that differ just in patch size and spread, and makes endless
 * emitters of them on request. Registration and retrieval both build the id with particleIdOf,
 * which is what keeps them matched.
 */
#include "game/Particles/ParticleCaustic.h"

#include "game/Sheets.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/particles/ZQParticles.h"

namespace game {
namespace {

std::string particleIdOf(int type) {
    return "kCausticParticle" + std::to_string(type) + "Id";
}

/// A patch is from `scale` to twice that in size, and lies up to `reach` to either side of its emitter.
zq::ParticleType patch(const zq::LoadedSheet& sheet, double scale, double reach) {
    // Alpha starts at 0, so a patch fades in rather than popping up. Patches are kept outside the
    // screen because the wider types may be born past its sides.
    return {
        .ImageSheet = sheet.imageSheet,
        .SheetInfo = &sheet.sheetInfo,
        .frames = {"part_caustics"},
        .alphaStart = 0,
        .alphaMax = 0.3,
        .alphaMaxVariation = 0.3,
        .fadeInSpeed = 1,
        .fadeOutSpeed = -1,
        .fadeOutDelay = 1000ms,
        .scaleStart = scale,
        .scaleVariation = scale,
        .bounciness = 0,
        .emissionShape = zq::EmissionShape::line,
        .emissionRadius = reach,
        .useEmitterRotation = false,
        .killOutsideScreen = false,
        .lifeTime = 4000ms,
        .blendMode = engine::BlendMode::add,
    };
}

} // namespace

ParticleCaustic::ParticleCaustic(zq::ZQLibrary& library, zq::ZQParticles& particles)
    : Emitters(particles, "causticEmitterId", library.screen.center()) {
    const zq::LoadedSheet sheet =
        library.images.newImageSheet(kBackgroundSheet.imageSheet(), kBackgroundSheet.sheetInfo());
    const double width = library.screen.screenWidth;
    // On a screen 480 wide, type 1 spreads 240 to either side, while types 2 and 3 spread 480 and
    // so overshoot the edges.
    particles.CreateParticleType(particleIdOf(1), patch(sheet, 2, width / 2));
    particles.CreateParticleType(particleIdOf(2), patch(sheet, 1, width));
    particles.CreateParticleType(particleIdOf(3), patch(sheet, 0.5, width));
}

// A type other than 1 to 3 yields an id that was not registered here. With 2 patches a second
// living 4 s each, about 8 are alive at a time.
NamedEmitter ParticleCaustic::retrieveEmitter(int type) {
    return newEmitter(
        {.particleType = particleIdOf(type), .particlesPerSecond = 2, .duration = 1000ms, .loop = true});
}

} // namespace game
