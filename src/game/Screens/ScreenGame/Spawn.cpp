/*
 * Runs one fish through its lives: started, it becomes visible, joins the physics and answers
 * pings; stopped, it leaves all three. A poke is a chain of timers, from a random wait through the
 * dash at the hero to the way back, and each phase is announced by a notification.
 */
#include "game/Screens/ScreenGame/Spawn.h"

#include "engine/Engine.h"
#include "game/Screens/ScreenGame/GameShapes.h"
#include "game/Sounds.h"
#include "zqlibrary/media/ZQAudio.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr Millis kShortestWait = 500ms;
constexpr Millis kWaitSpread = 1000ms;
constexpr Millis kDashTime = 100ms;
constexpr double kDashRate = 5; // of the distance a second, so half the way in kDashTime

constexpr const char* kScheduledPokeTimer = "scheduledPokeTimerId";
constexpr const char* kPokeTimer = "pokeTimerId";

zq::ZQStateMachine<SpawnState, SpawnState>::Definition spawnMachine() {
    using enum SpawnState;
    // From final the only way is back to initial, so there is no entry for a second final in the
    // same life.
    return {.initialState = initial,
            .states = {{initial, {.transitionTable = {{final, final}}}},
                       {final, {.transitionTable = {{initial, initial}}}}}};
}

} // namespace

std::string frameOfSpawnType(SpawnType type) {
    // Type 5 is species 2 in its second colouring: "fish2 b".
    return fmt::format("fish{} {}", speciesOf(type), "abc"[(type - 1) % 3]);
}

Spawn::Spawn(engine::Display& display, std::shared_ptr<const engine::ImageSheet> sheet, int frame,
             const Context& context, SpawnType type)
    : Image(display, std::move(sheet), frame),
      PlayObject(context),
      cacheId(type),
      body_(library_.engine.physics.addBody(*this, swimmingBody(BodyShape::spawn))),
      machine_(spawnMachine()) {
    id = kBodyIdSpawn;
    // A new fish stays hidden and out of the physics until it is started.
    setInPlay(false);
}

void Spawn::onStart() {
    // A fish that is started again may still be in the final state of its last life.
    machine_.resetState();
    setInPlay(true);
    library_.notification.register_(kPingSpawnNotification, *this, [this] { return this; });
}

void Spawn::onStop() {
    setInPlay(false);
    library_.notification.deregister(kPingSpawnNotification, *this);
}

void Spawn::setInPlay(bool isInPlay) {
    // Waking also brings the body to where the fish was put, before it can meet anything at its old place.
    body_.setAwake(isInPlay);
    body_.setActive(isInPlay);
    isVisible = isInPlay;
}

void Spawn::schedulePoke() {
    // The wait is between 500 and 1500 ms, drawn anew each time, so the fish do not poke in step.
    startTimer(kScheduledPokeTimer, kShortestWait + kWaitSpread * library_.runtime.random.uniform(),
               [this] { doPoke(); });
}

void Spawn::unschedulePoke() {
    stopTimer(kScheduledPokeTimer);
}

void Spawn::doPoke() {
    const auto answers = library_.notification.ask(kSpawnNotification, PokePhase::willPoke, *this);
    // With no answer, or a null one, the fish dashes at the origin.
    const Point goal = !answers.empty() && answers.front() ? answers.front()->position() : Point{};
    // With the goal 200 units away the speed is 1000 a second, which covers 100 units in the 100
    // ms of the dash.
    const Point dash = (goal - position()) * kDashRate;
    body_.setLinearVelocity(dash);
    startTimer(kPokeTimer, kDashTime, [this, dash] { turnBack(dash); });
    library_.audio.playSound(kSFXPoke);
}

void Spawn::turnBack(Point dash) {
    library_.notification.notify(kSpawnNotification, PokePhase::poke, *this);
    body_.setLinearVelocity(-dash);
    // The way back takes the same time at the opposite speed, so the fish ends about where it
    // began. It reuses the timer's name, which lets stopPoke() cut off either leg.
    startTimer(kPokeTimer, kDashTime, [this] {
        library_.notification.notify(kSpawnNotification, PokePhase::didPoke, *this);
        body_.setLinearVelocity({});
    });
}

// The fish halts where it is, and the phases still to come are not announced.
void Spawn::stopPoke() {
    unschedulePoke();
    stopTimer(kPokeTimer);
    body_.setLinearVelocity({});
}

} // namespace game
