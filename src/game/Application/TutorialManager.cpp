/*
 * Runs the tutorial as a state machine. Notifications about scenes, games and touched pop-ups
 * become inputs, and the entry and exit actions of the steps show a lesson or take it away. The
 * steps that only wait write their number to the settings file, and the machine takes its initial
 * state from there. The lessons report back through callbacks that feed the next input, so no
 * lesson changes the step directly.
 */
#include "game/Application/TutorialManager.h"

#include "engine/Engine.h"
#include "game/Application/UpgradesManager.h"
#include "game/PopUps/TutorialBoxPopUp.h"
#include "game/PopUps/TutorialTextPopUp.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenTutorial/ScreenTutorial.h"
#include "game/Sounds.h"
#include "game/Utils/Utils.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

/// How the settings file names each TutorialStep.
constexpr std::array<double, 9> kStepNumbers{1, 2, 3, 4, 5, 5.1, 6, 7, 8};

constexpr Millis kFadeTime = 500ms;
constexpr Millis kHintDelay = 1000ms;
constexpr Millis kPicturesDelay = 1000ms;

// The hand lies somewhere along the bottom and up the left side, inside the screen's edges.
constexpr double kHandInset = 50;
// Ends at -pi/4 - 3pi/4 = -pi, which is a half turn away from angle 0.
constexpr Arc kHandArc{.start = -std::numbers::pi / 4, .range = -3 * std::numbers::pi / 4};
constexpr double kHandHeight = 135;

/// A banner is drawn over everything, so where one may come the hand keeps above it.
Point drawHandPosition(zq::ZQLibrary& library) {
    Point hand = library.screen.center() + drawPointAroundScreen(library, -kHandInset, kHandArc);
    // y grows downwards, so the smaller value is the higher place. With a bottom at 480 and a
    // banner 50 high, the hand's centre may lie no lower than 480 - 50 - 67.5 = 362.5; half the
    // hand's height counts because the position is that of its centre.
    if (library.ads.adsAllowed())
        hand.y = std::min(hand.y, library.screen.screenBottom - kBannerHeight - kHandHeight / 2);
    return hand;
}

/// A step that shows something is never saved, and cannot begin before the play scene has. A file that names
/// one counts as naming the step that leads to it.
TutorialStep savedStep(const zq::ZQSettingsFile& settings) {
    // A file without the key reads as step 1. The comparisons below are exact, which works because
    // saveStep() writes the very same literals.
    const double saved = settings.read<double>(kLastTutorialStep).value_or(1);
    if (saved == 3 || saved == 4)
        return TutorialStep::firstGame;
    if (saved == 5)
        return TutorialStep::secondGame;
    // 6 and 7 are the upgrade button and its hint. Both need a running game first, so a restart
    // there waits for the next game start and then passes through them again.
    if (saved == 5.1 || saved == 6 || saved == 7)
        return TutorialStep::awaitingThirdGame;
    // 2, the move hint, falls back to the step before it, and so does any number that names no
    // step.
    return saved == 8 ? TutorialStep::finished : TutorialStep::awaitingPlay;
}

} // namespace

// The definition reads the settings while machine_ is being initialised, so library_ must stay
// declared ahead of machine_ in the class.
TutorialManager::TutorialManager(const Context& context)
    : ZQGameObject(context.library.life), library_(context.library), upgrades_(context.upgrades) {}

// Each table lists the inputs that move its step on. moveHint has two ways out: a touch leads to
// firstGame, while a game that ends before any touch goes straight to pictures. The same input
// means different things at different steps: gameOver opens the pictures after the first game, but
// only leads to another wait after the second. Leaving upgradeButton announces an empty set, which
// takes back the full one that revealUpgradeButton() announced.
TutorialManager::Machine::Definition TutorialManager::machineDefinition() {
    using enum TutorialStep;
    using enum Input;
    const auto save = [this] { saveStep(); };
    const auto removePopUp = [this] { removeTutorialPopUp(); };
    // clang-format off
    return {.initialState = savedStep(library_.settings), .states = {
        {awaitingPlay,      {.onEnter = save,
                             .transitionTable = {{playEntered, moveHint}}}},
        {moveHint,          {.onEnter = [this] { showMoveHint(); },
                             .onExit = removePopUp,
                             .transitionTable = {{popUpTouched, firstGame}, {gameOver, pictures}}}},
        {firstGame,         {.onEnter = save,
                             .transitionTable = {{gameOver, pictures}}}},
        {pictures,          {.onEnter = [this] { startTimer(kPicturesDelay, [this] { showPictures(); }); },
                             .onExit = [this] { returnToGame(library_); },
                             .transitionTable = {{nextStep, secondGame}}}},
        {secondGame,        {.onEnter = save,
                             .transitionTable = {{gameOver, awaitingThirdGame}}}},
        {awaitingThirdGame, {.onEnter = save,
                             .transitionTable = {{gameStart, upgradeButton}}}},
        {upgradeButton,     {.onEnter = [this] { revealUpgradeButton(); },
                             .onExit = [this] { upgrades_.dispatchAvailableUpgradeNotification({}); },
                             .transitionTable = {{upgradesEntered, upgradeHint}}}},
        {upgradeHint,       {.onEnter = [this] { showUpgradeHint(); },
                             .onExit = removePopUp,
                             .transitionTable = {{nextStep, finished}}}},
        {finished,          {.onEnter = [this] { finish(); }}},
    }};
    // clang-format on
}

void TutorialManager::onStart() {
    machine_.resetState();

    // One owner stands behind all three registrations, so onStop() can end them together by
    // destroying it.
    const zq::Owner& owner = listeners_.emplace();
    zq::ZQNotification& centre = library_.notification;
    centre.register_(kGameNotification, owner, [this](const GameInfo& info) {
        if (info.phase == GamePhase::start)
            feed(Input::gameStart);
        else if (info.phase == GamePhase::over)
            feed(Input::gameOver);
    });
    centre.register_(kSceneEnterNotification, owner, [this](std::string_view sceneName, auto&, const auto&) {
        if (sceneName == kGameScreen)
            feed(Input::playEntered);
        else if (sceneName == kUpgradeScreen)
            feed(Input::upgradesEntered);
    });
    centre.register_(kPopUpTouchNotification, owner,
                     [this](auto&, const auto&) { feed(Input::popUpTouched); });
}

// The old pop-up goes first, as removeTutorialPopUp() acts on whatever popUp_ holds and would
// otherwise take the new one. Starting and showing come before the insertion because that moves
// the pointer away and leaves `popUp` null.
void TutorialManager::insertTutorialPopUp(std::unique_ptr<TutorialPopUp> popUp, Millis time, Millis delay) {
    removeTutorialPopUp();
    popUp->gameObject_start();
    popUp->show(time, delay, true);
    popUp_ = library_.engine.scenes.stage().insert(std::move(popUp));
}

void TutorialManager::removeTutorialPopUp() {
    // popUp_ is emptied before the fade begins, so a second call meanwhile does nothing and a new
    // pop-up can take the place at once. The callback holds the leaving one by itself and removes
    // it last, after stopping it.
    if (TutorialPopUp* const leaving = std::exchange(popUp_, nullptr).get()) {
        leaving->hide(true, [leaving] {
            leaving->gameObject_stop();
            leaving->removeSelf();
        });
    }
}

// The enum's position is the index into kStepNumbers, so both must keep the same order and length:
// awaitingThirdGame is at index 5 and saves 5.1. It writes the machine's present state, not a step
// handed to it.
void TutorialManager::saveStep() {
    library_.settings.write(kLastTutorialStep,
                            engine::jsonNumber(kStepNumbers.at(static_cast<std::size_t>(step()))));
}

void TutorialManager::showMoveHint() {
    const TextPopUpOptions hint{.label = "Touch anywhere to move the glubber",
                                .handPosition = drawHandPosition(library_)};
    insertTutorialPopUp(std::make_unique<TutorialTextPopUp>(library_, hint), kFadeTime, kHintDelay);
}

/// The first page says what the hint has said. Whatever overlay the player has opened meanwhile gives way.
void TutorialManager::showPictures() {
    // The callback's input leaves the pictures step, whose exit action is what returns the player
    // to the game.
    const TutorialParams params{.initialPage = 2, .callback = {*this, [this] { feed(Input::nextStep); }}};
    library_.notification.notify(kPauseNotification);
    library_.engine.scenes.showOverlay(
        kTutorialScreen, {.effect = engine::SceneEffect::fade, .time = kFadeTime, .params = params});
}

void TutorialManager::revealUpgradeButton() {
    // The setting keeps the button for later runs, while the notification brings it into the
    // present one. All upgrades are then announced as affordable, whatever coins the player has.
    library_.settings.write(kShopAvailable, true);
    library_.notification.notify(kNotificationShopAvailable, true);
    upgrades_.dispatchAvailableUpgradeNotification({kAllUpgrades.begin(), kAllUpgrades.end()});
}

void TutorialManager::showUpgradeHint() {
    const engine::Callback<void(const engine::ButtonEvent&)> onOk(*this, [this](const auto&) {
        // This input ends the hint's step; the box itself needs no closing here, since the step's
        // exit action fades it out.
        feed(Input::nextStep);
        library_.audio.playSound(kSFXButton1);
    });
    const BoxPopUpOptions hint{.label = "You can now spend your fish coins to unlock new fish and upgrades!",
                               .onReleaseBoxButton = onOk};
    insertTutorialPopUp(std::make_unique<TutorialBoxPopUp>(library_, hint), kFadeTime, 0ms);
}

void TutorialManager::finish() {
    // Writes 8, which savedStep() turns back into finished, so a later run repeats no lesson.
    saveStep();
    gameObject_stop();
}

} // namespace game
