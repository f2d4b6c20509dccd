#pragma once

#include "game/Particles/Emitters.h"
#include "zqlibrary/ZQLibrary.h"

namespace game {

/// Patches of light that glow up and fade under the surface. Making it registers its particle types, so there
/// is one for the run.
class ParticleCaustic : public Emitters {
public:
    ParticleCaustic(zq::ZQLibrary& library, zq::ZQParticles& particles);

    /// A new emitter at the centre of the screen, of type 1 (the largest patches), 2 or 3. Once started it
    /// goes on without end.
    NamedEmitter retrieveEmitter(int type);
};

} // namespace game
