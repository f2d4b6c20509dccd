#pragma once

#include "game/BuildValues.h"
#include "game/Context.h"
#include "support/Rig.h"

#include <functional>
#include <memory>

namespace game {
class Game;
class Program;
} // namespace game

namespace support {

/// A rig with the whole game on it, started as the real program starts it. That happens when the game is
/// first asked for, so a test may set `build` or write documents before; after restart() it starts afresh in
/// the same way.
class GameRig : public Rig {
public:
    explicit GameRig(RigOptions options = {});
    ~GameRig() override;

    /// What the next start takes.
    game::BuildValues build;

    /// Runs the start-up and sends the start event, unless this run has done so.
    game::Program& start();
    const game::Context& context();
    zq::ZQLibrary& library() { return context().library; }

    /// Saves, for the next start, the settings of a player who has finished the tutorial and nothing else.
    void skipTutorial();
    /// Waits for the home scene, touches it and steps until the first game has just begun.
    void enterPlay();
    /// The game of the play scene, which must be the current one.
    game::Game& game();
    bool isPaused();
    /// The identifier of the overlay that is up, coming or going; empty when there is none.
    std::string overlayName();

    /// Steps until the condition holds, and gives the time that it took. Past the limit it throws.
    engine::Millis waitUntil(const std::function<bool()>& condition, engine::Millis limit = 10min);

protected:
    void endProgram() override;

private:
    std::unique_ptr<game::Program> program_;
};

} // namespace support
