#pragma once

#include "game/Particles/Emitters.h"
#include "zqlibrary/ZQLibrary.h"

namespace game {

/// The curtain of bubbles that carries the hero off at game over. Making it registers its particle type, so
/// there is one for the run.
class ParticleBubble : public Emitters {
public:
    ParticleBubble(zq::ZQLibrary& library, zq::ZQParticles& particles);

    /// A new emitter at the centre of the screen, for one burst across its whole width.
    NamedEmitter retrieveEmitter();
};

} // namespace game
