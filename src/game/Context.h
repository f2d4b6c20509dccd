#pragma once

#include "zqlibrary/ZQLibrary.h"

namespace game {

class GameConfiguration;
class ParticleBubble;
class UpgradesManager;
class ZQ;

/// What every scene and game object is made with. It and all that it refers to outlive them.
struct Context {
    zq::ZQLibrary& library;
    ZQ& kit;
    UpgradesManager& upgrades;
    const GameConfiguration& configuration;
    ParticleBubble& bubbles;
};

} // namespace game
