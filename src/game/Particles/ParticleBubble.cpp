/*
 * Registers one particle type while it is constructed, then makes emitters of that type on request
 * through the base class. The constructor comes first by nature, so the type is known before
 * newEmitter attaches it. An emitter is returned without being started: the caller places its
 * group and passes its name to startEmitter.
 */
#include "game/Particles/ParticleBubble.h"

#include "game/Sheets.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/particles/ZQParticles.h"

namespace game {
namespace {

constexpr const char* kBubbleParticleId = "kBubbleParticleId";

} // namespace

ParticleBubble::ParticleBubble(zq::ZQLibrary& library, zq::ZQParticles& particles)
    : Emitters(particles, "bubbleEmitterId", library.screen.center()) {
    const zq::LoadedSheet sheet =
        library.images.newImageSheet(kGameSheet.imageSheet(), kGameSheet.sheetInfo());
    // The line reaches half the screen width to either side of the central emitter, so a screen
    // 480 wide gets bubbles from -240 to 240. Bubbles that leave the screen are not killed there
    // but live out their 4000 ms.
    particles.CreateParticleType(kBubbleParticleId, {
                                                        .ImageSheet = sheet.imageSheet,
                                                        .SheetInfo = &sheet.sheetInfo,
                                                        .frames = {"part_bubbles"},
                                                        .velocityStart = 400,
                                                        .velocityVariation = 100,
                                                        .velocityChange = -0.05,
                                                        .scaleStart = 0.5,
                                                        .scaleVariation = 1,
                                                        .bounciness = 0,
                                                        .emissionShape = zq::EmissionShape::line,
                                                        .emissionRadius = library.screen.screenWidth / 2,
                                                        .useEmitterRotation = false,
                                                        .killOutsideScreen = false,
                                                        .lifeTime = 4000ms,
                                                        .blendMode = engine::BlendMode::add,
                                                    });
}

// At 150 a second for 900 ms a burst comes to about 135 bubbles.
NamedEmitter ParticleBubble::retrieveEmitter() {
    return newEmitter(
        {.particleType = kBubbleParticleId, .particlesPerSecond = 150, .duration = 900ms, .loop = false});
}

} // namespace game
