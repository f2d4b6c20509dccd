/*
 * Ends a running game and leads to the next through a chain of timers: gameOver() pays and
 * records, floatAway() sends the hero off behind a stream of bubbles, and takeBreak() waits,
 * perhaps behind a prompt or an advertisement, before it puts the state machine back to start. The
 * steps share the saved totals and the poke counter, so the game has to be recorded before
 * anything reads the number of plays.
 */
#include "engine/runtime/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/services/System.h"
#include "game/Particles/ParticleBubble.h"
#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenGame/Game.h"
#include "game/Screens/ScreenGame/Spawner.h"
#include "game/Screens/ScreenGame/Walls.h"
#include "game/Sounds.h"
#include "game/ZQ.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/core/ZQNormalizer.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/outreach/ZQRating.h"
#include "zqlibrary/progress/ZQHighScoresManager.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr const char* kShakeTimer = "shakeTimer";
constexpr int kShakeCount = 25;
constexpr int kShakeReach = 3;

// From game over to the next game.
constexpr Millis kInflatedTime = 1000ms;
constexpr Millis kBubblesTime = 1750ms;
// The waits add up to 1000 + 1750 + 1250 ms, so 4 s from game over to the next start, or 5.75 s
// with the long break.
constexpr Millis kShortBreak = 1250ms;
constexpr Millis kLongBreak = 3000ms; // behind the rating prompt or an interstitial

constexpr double kExitHeight = 280; // above the screen, where the inflated hero is out of sight
constexpr int kGamesWithoutInterstitial = 3;

} // namespace

void Game::gameOver() {
    character_.transitionWithInput(CharacterState::full);
    if (library_.settings.read<bool>(kVibrationEnabled).value_or(false))
        library_.services.system.vibrate();
    shakeScreen();

    swarm_.stopPokes();
    for (Coin* coin : library_.notification.ask(kPingCoinNotification))
        collectCoin(*coin);
    // A fish answers the ping only between its start and its stop, so they are counted before the
    // spawner is stopped. Each one there is worth one coin.
    const auto fishCount = static_cast<int>(library_.notification.ask(kPingSpawnNotification).size());
    library_.credits.addCredits(kCreditCoins, fishCount);
    spawner_.gameObject_stop();
    walls_.setFrameActive(true);

    recordGame(fishCount);
    startTimer(kInflatedTime, [this] { floatAway(); });
    // The HUD reads the player's balance on this notification, so the coins must have been
    // credited by now.
    library_.notification.notify(kGameNotification, {GamePhase::over, this});
    // Logs the number of plays, which recordGame() has just raised to include this game.
    logGameOver(fishCount);
}

/// A repeating timer fires once a frame at most, so that is the pace of the shake.
void Game::shakeScreen() {
    // The lambda keeps its own count. The first 24 calls move the game by up to 3 units each way;
    // the 25th has a reach of 0 and so puts it back at the origin.
    const auto shake = [this, left = kShakeCount]() mutable {
        engine::Random& random = library_.runtime.random;
        const int reach = --left > 0 ? kShakeReach : 0;
        x = random.between(-reach, reach);
        y = random.between(-reach, reach);
    };
    startTimer(kShakeTimer, 1ms, shake, kShakeCount);
}

void Game::recordGame(int fishCount) {
    data_.totalPokes += pokeCounter_;
    data_.totalSpawns += fishCount;
    ++data_.totalPlays;
    data_.write(library_.settings);

    zq::ZQHighScoresManager& scores = context_.kit.highScores;
    // The two totals go in as they stand after this game, not as what this game added.
    scores.addScoreToCategory(kHighScoreTotalPokes, data_.totalPokes);
    scores.addScoreToCategory(kHighScoreTotalSpawns, data_.totalSpawns);
    scores.addScoreToCategory(kHighScoreBestTime,
                              engine::jsonNumber(chronometer_.elapsedTime().count() * 100));
}

void Game::logGameOver(int fishCount) const {
    const double seconds = zq::ZQNormalizer::normalizeFloor(chronometer_.elapsedTime().count(), 5);
    library_.analytics.logEvent("GameOver", {{"totalPlays", std::to_string(data_.totalPlays)},
                                             {"time", zq::toString(seconds)},
                                             {"totalFish", std::to_string(fishCount)}});
}

void Game::floatAway() {
    touchListener_.disconnect();

    // The hero waits for the bubbles to reach it, which takes longer the higher it is.
    const zq::ZQScreenDimensions& screen = library_.screen;
    const double height = screen.screenBottom - character_.target().y;
    // A hero half a screen width above the bottom waits 200 + 800 * 0.5 = 600 ms. Its x is read
    // when the timer fires, so it rises from wherever its target is by then.
    startTimer(200ms + 800ms * (height / screen.screenWidth), [this] {
        character_.setTarget({character_.target().x, library_.screen.screenTop - kExitHeight});
    });

    const auto [emitter, name] = context_.bubbles.retrieveEmitter();
    emitter.y = screen.screenBottom;
    insert(emitter);
    context_.bubbles.startEmitter(name);
    library_.audio.playSound(kSFXEndGame);

    startTimer(kBubblesTime, [this] { takeBreak(); });
}

void Game::takeBreak() {
    // The rating is asked first and its answer decides: if it has something to show, no
    // interstitial follows in the same break.
    const bool isRating =
        library_.rating.logEvent(kRatingEventGameOver, static_cast<double>(data_.totalPlays)).has_value();
    // The total is kept in the settings, so the first three games are counted over all runs, and
    // the fourth is the first that can bring an interstitial.
    const bool isAdvertising =
        !isRating && data_.totalPlays > kGamesWithoutInterstitial && !library_.ads.hasNoAdsCredits();
    if (isAdvertising) {
        library_.ads.hideBanner();
        library_.ads.showInterstitialIfNoCredits("GameScreen");
    }
    startTimer(isRating || isAdvertising ? kLongBreak : kShortBreak,
               [this] { machine_.transitionWithInput(GameState::start); });
}

} // namespace game
