/*
 * Ties the hero, the spawner, the walls and the swarm together into rounds of play. onStart() sets
 * up the listeners and resets the state machine, whose start state runs startGame() to clear the
 * last round and launch the next. Fish and coins come in through didSpawn(), which starts them and
 * listens to their collisions, and leave through unspawn(), which ends the listening and gives
 * them to the spawner's cache. Pokes are counted along the way, and reaching the limit moves the
 * machine to over.
 */
#include "game/Screens/ScreenGame/Game.h"

#include "engine/Engine.h"
#include "game/Application/UpgradesManager.h"
#include "game/Particles/ParticleBubble.h"
#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenGame/Coin.h"
#include "game/Screens/ScreenGame/Hud.h"
#include "game/Screens/ScreenGame/Spawn.h"
#include "game/Screens/ScreenGame/Spawner.h"
#include "game/Screens/ScreenGame/Walls.h"
#include "game/Sounds.h"
#include "game/Utils/Utils.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/ZQAudio.h"

namespace game {
namespace {

using engine::CollisionEvent;
using engine::CollisionPhase;

constexpr double kHeroMargin = 200; // outside the screen, from where it first swims in
constexpr Millis kSpawnerDelay = 1000ms;
constexpr double kSlowestCoin = 50; // units a second
constexpr double kCoinSpeedSpread = 50;
constexpr int kCoinValue = 5;

} // namespace

Game::Game(const Context& context)
    : Group(context.library.display),
      PlayObject(context),
      data_(GameData::read(library_.settings)),
      maxPokeCount_(context.configuration.getMaxPoke()),
      physicsStart_(library_.engine.physics),
      chronometer_(library_.timer, {.tick = GameConfiguration::kChronometerTick}),
      character_(
          add<Character>(context, library_.screen.center() + drawPointAroundScreen(library_, kHeroMargin))),
      spawner_(add<Spawner>(context, chronometer_)),
      walls_(add<Walls>(library_)),
      hud_(add<Hud>(context)),
      swarm_(context, character_.head()) {}

// A member of this type lets the physics start from the initialiser list. Character adds a body
// while it is being built, so a call in the constructor's own body would come too late.
Game::PhysicsStart::PhysicsStart(engine::Physics& physics) {
    physics.start();
}

// The start state is entered for the first round and again from over, so startGame() must not rely
// on a fresh screen.
Game::Machine::Definition Game::machineDefinition() {
    using enum GameState;
    // clang-format off
    return {.initialState = start, .states = {
        {start, {.onEnter = [this] { startGame(); }, .transitionTable = {{over, over}}}},
        {over, {.onEnter = [this] { gameOver(); }, .transitionTable = {{start, start}}}},
    }};
    // clang-format on
}

void Game::onStart() {
    spawner_.initCaches();
    chronometer_.stop();
    chronometer_.reset();
    pokeCounter_ = 0;
    // This must come before the machine is reset, since startGame() registers its touch listener
    // under the owner that is made here.
    addEventListeners();
    hud_.gameObject_start();
    character_.gameObject_start();
    context_.upgrades.updateUpgrades();
    machine_.resetState();
}

void Game::onStop() {
    hud_.gameObject_stop();
    character_.gameObject_stop();
    spawner_.gameObject_stop();
    listeners_.reset();
    chronometer_.stop();
    walls_.setFrameActive(false);
    library_.engine.physics.pause();
    spawner_.cleanupCaches();
    context_.bubbles.deleteEmitters();
}

void Game::onPause() {
    chronometer_.pause();
    library_.ads.hideBanner();
    library_.audio.pauseGroup(kGameSoundGroup);
    library_.engine.physics.pause();
}

void Game::onResume() {
    chronometer_.resume();
    library_.audio.resumeGroup(kGameSoundGroup);
    showBanner(library_);
    library_.engine.physics.start();
}

void Game::addEventListeners() {
    const zq::Owner& owner = listeners_.emplace();
    zq::ZQNotification& centre = library_.notification;
    centre.register_(kSpawnerNotification, owner, [this](const SpawnerInfo& info) {
        std::visit([this](auto* spawn) { didSpawn(*spawn); }, info.spawn);
    });
    centre.register_(kSpawnNotification, owner,
                     [this](PokePhase phase, Spawn& fish) { return onPoke(phase, fish); });
    centre.register_(kUpgradeNotification, owner, [this](const UpgradeInfo& info) {
        // The limit is held in a member, so it must be read again after an upgrade to count in the
        // running round.
        if (info.phase == UpgradePhase::didUpgrade)
            maxPokeCount_ = context_.configuration.getMaxPoke();
    });
    library_.runtime.bus.addEventListener(engine::kFrameEvent, owner, [this](const auto&) {
        if (state() == GameState::start)
            swarm_.attract();
        else
            swarm_.repel();
    });
    // The ticks are taken and let go: the spawner and game over read the time when they need it.
    library_.runtime.bus.addEventListener(zq::kChronometerEvent, owner, [](const zq::ChronometerEvent&) {});
}

void Game::startGame() {
    context_.upgrades.updateUpgrades();
    library_.ads.ignorePendingInterstitial();
    showBanner(library_);
    context_.bubbles.deleteEmitters();

    character_.transitionWithInput(CharacterState::idle);
    character_.setTarget(library_.screen.center());
    // Fish left from the last round answer the ping and go back to the cache before the spawner is
    // started.
    for (Spawn* fish : library_.notification.ask(kPingSpawnNotification))
        unspawn(*fish);

    pokeCounter_ = 0;
    chronometer_.stop();
    chronometer_.reset();
    chronometer_.start();
    walls_.setFrameActive(false);
    startTimer(kSpawnerDelay, [this] { spawner_.gameObject_start(); });

    touchListener_ = library_.runtime.bus.addEventListener(engine::kTouchEvent, listeners_.value(),
                                                           [this](const TouchEvent& touch) {
                                                               character_.setTarget(touch.position);
                                                               // False leaves the touch unhandled, so it can go on
                                                               // to other listeners.
                                                               return false;
                                                           });
    library_.notification.notify(kGameNotification, {GamePhase::start, this});
}

void Game::didSpawn(Spawn& fish) {
    fish.gameObject_start();
    swarm_.add(fish);
    // The listener belongs to this stay in play. If unspawn() did not remove it, a fish reused
    // from the cache would have its collisions handled twice.
    fish.addEventListener(engine::kCollisionEvent, *this,
                          [this, &fish](const CollisionEvent& event) { onCollision(fish, event); });
}

void Game::didSpawn(Coin& coin) {
    coin.gameObject_start();
    // The coin is started first, since that makes its body active. The speed lies between 50 and
    // 100: a draw of 0.5 gives 75.
    coin.body().setLinearVelocity({0, kSlowestCoin + library_.runtime.random.uniform() * kCoinSpeedSpread});
    coin.addEventListener(engine::kCollisionEvent, *this,
                          [this, &coin](const CollisionEvent& event) { onCollision(coin, event); });
}

void Game::unspawn(Spawn& fish) {
    fish.removeEventListener(engine::kCollisionEvent, *this);
    swarm_.remove(fish);
    spawner_.addToCache(fish);
}

void Game::unspawn(Coin& coin) {
    coin.removeEventListener(engine::kCollisionEvent, *this);
    spawner_.addToCache(coin);
}

void Game::onCollision(Spawn& fish, const CollisionEvent& event) {
    const bool isHero = event.other.id == kBodyIdCharacter;
    const bool began = event.phase == CollisionPhase::began;
    if (isHero && began)
        swarm_.enterRing(fish);
    else if (isHero)
        swarm_.leaveRing(fish);
    else if (began && event.other.id == kBodyIdWall && fish.state() != SpawnState::final) {
        // The state changes at once so that a second wall contact is ignored, while the removal
        // waits for a timer, outside the collision event. The handle covers the case that the fish
        // is gone by then.
        fish.transitionWithInput(SpawnState::final);
        startTimer(0ms, [this, held = Handle<Spawn>(fish)] {
            if (held)
                unspawn(*held);
        });
    }
}

void Game::onCollision(Coin& coin, const CollisionEvent& event) {
    if (event.phase != CollisionPhase::began)
        return;
    if (event.other.id == kBodyIdWall) {
        unspawn(coin);
        return;
    }
    // Whatever is not a wall counts as a catch. If two contacts begin before the timers fire, the
    // second collect() does nothing, because the coin has left its initial state.
    startTimer(1ms, [this, held = Handle<Coin>(coin)] {
        if (held)
            collectCoin(*held);
    });
}

const DisplayObject* Game::onPoke(PokePhase phase, Spawn& fish) {
    // Only willPoke gets an answer, the hero's head, and the other phases give null. The limit is
    // checked in didPoke, not while counting, so the last poke can finish: with a limit of 3, the
    // third poke brings the counter to 3 and its didPoke ends the round.
    switch (phase) {
    case PokePhase::willPoke:
        swarm_.beginPoke(fish);
        return &character_.head();
    case PokePhase::poke:
        ++pokeCounter_;
        break;
    case PokePhase::didPoke:
        swarm_.endPoke(fish);
        if (pokeCounter_ >= maxPokeCount_)
            machine_.transitionWithInput(GameState::over);
        break;
    }
    return nullptr;
}

void Game::collectCoin(Coin& coin) {
    // Passed to collect() and not run here, so that a coin pays only if it accepts the collection,
    // once in each life. It is given back to the cache after its sparkles.
    const auto reward = [this, &coin] {
        library_.audio.playSound(kSFXCoin);
        library_.credits.addCredits(kCreditCoins, kCoinValue);
        library_.notification.notify(kGameNotification, {GamePhase::collect, this, &coin});
    };
    coin.collect(reward, [this, &coin] { unspawn(coin); });
}

} // namespace game
