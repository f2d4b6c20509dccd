#pragma once

#include "engine/display/Group.h"
#include "game/Screens/ScreenGame/GameData.h"
#include "game/Screens/ScreenGame/PlayObject.h"
#include "game/Screens/ScreenGame/Swarm.h"
#include "zqlibrary/lifecycle/ZQChronometer.h"

namespace engine {
struct CollisionEvent;
class Physics;
} // namespace engine

namespace game {

class Character;
class Hud;
class Walls;

enum class GameState { start, over };

/// Everything in play, and the rules. Once started it runs one game after another: fish poke the hero until
/// it inflates, the rewards are paid, and after a short show the next game begins by itself.
///
/// The rules of a running game are in Game.cpp, its end and the way to the next in GameOver.cpp.
class Game : public Group, public PlayObject {
public:
    explicit Game(const Context& context);

    GameState state() const { return machine_.state(); }
    int pokeCounter() const { return pokeCounter_; }
    Character& character() const { return character_; }

private:
    using Machine = zq::ZQStateMachine<GameState, GameState>;

    /// Starts the platform's physics where it stands among the members.
    struct PhysicsStart {
        explicit PhysicsStart(engine::Physics& physics);
    };

    void onStart() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;

    Machine::Definition machineDefinition();
    void addEventListeners();
    void startGame();

    void didSpawn(Spawn& fish);
    void didSpawn(Coin& coin);
    void unspawn(Spawn& fish);
    void unspawn(Coin& coin);
    void onCollision(Spawn& fish, const engine::CollisionEvent& event);
    void onCollision(Coin& coin, const engine::CollisionEvent& event);
    const DisplayObject* onPoke(PokePhase phase, Spawn& fish);
    void collectCoin(Coin& coin);

    void gameOver();
    void shakeScreen();
    void recordGame(int fishCount);
    void logGameOver(int fishCount) const;
    void floatAway();
    void takeBreak();

    GameData data_;
    int maxPokeCount_;
    PhysicsStart physicsStart_; ///< the world runs before the first body of the game joins it
    zq::ZQChronometer chronometer_;
    Character& character_;
    Spawner& spawner_;
    Walls& walls_;
    Hud& hud_;
    Swarm swarm_;
    Machine machine_{machineDefinition()};
    int pokeCounter_ = 0;
    std::optional<zq::Owner> listeners_; ///< owns what the game listens to from its start to its stop
    engine::Connection touchListener_;
};

} // namespace game
