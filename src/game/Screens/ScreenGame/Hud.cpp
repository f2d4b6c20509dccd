/*
 * Shows the player's coins and the way to the overlays, and keeps both current by listening to the
 * rest of the game. The buttons open nothing themselves: they post a notification, which the play
 * scene answers by pausing the game and showing the overlay. From start to stop the HUD listens
 * for coins, purchases, upgrades and pauses, all under one owner that is dropped at the stop.
 * Fades share one transition name, so a new one can cancel the last.
 */
#include "game/Screens/ScreenGame/Hud.h"

#include "engine/services/Analytics.h"
#include "game/Screens/ScreenGame/GameStyleSheet.h"
#include "game/Screens/ScreenGame/HudButton.h"
#include "game/Sounds.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/storage/ZQSettingsFile.h"
#include "zqlibrary/ui/style/ZQStyle.h"
#include "zqlibrary/ui/widgets/ZQText.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr Millis kHudFadeTime = 500ms;
constexpr Millis kCountInterval = 10ms;

constexpr const char* kShowTransition = "showTransition";
constexpr const char* kShopButtonTransition = "shopButtonTransitionId";

/// The count slows as it grows, but a bought pack of tens of thousands would otherwise take minutes, all the
/// while showing the player a balance that is not theirs.
constexpr Millis kLongestCount = 2000ms;

Millis countingTime(double coins) {
    // Nothing to count. Leaving here also keeps the power below from a negative base, which would
    // give no number.
    if (coins < 1)
        return 0ms;
    // One coin takes 134 ms, 10 take 345 and 100 take 1829; from 112 coins on the limit holds.
    return std::min(Millis(std::floor(std::pow(150 * coins - 1, 1 / 1.18) / 2) + 100), kLongestCount);
}

} // namespace

Hud::Hud(const Context& context)
    : Group(context.library.display),
      ZQGameObject(context.library.life, {.teardown = kTeardownNotification}),
      library_(context.library) {
    const zq::ZQScreenDimensions& screen = library_.screen;

    auto& counter = add<Group>(display());
    counter.setPosition({screen.screenRight - 80, screen.screenTop + 30});
    counter.insert(
        newButton("hudCoinsButton", {}, [this] { library_.notification.notify(kGoToShopNotification); }));
    coins_ = &counter.insert(
        library_.style.newUpdatableText({.style = "hudCoinsLabel", .styleSheet = kGameStyleSheet}));
    coins_->setPosition({-5, 0});

    shopButton_ = &add<HudButton>(context, newButton("hudShopButton", {}, [this] { goToUpgrades(); }));
    shopButton_->setPosition({screen.screenLeft + 100, screen.screenTop + 35});

    insert(newButton("hudMenuButton", {screen.screenLeft + 35, screen.screenTop + 35},
                     [this] { library_.notification.notify(kGoToMenuNotification); }));
    // Stays out of sight until onStart() fades it in.
    hide(false);
}

// The caller has to insert the button it gets. The click sounds before the action runs, whatever
// that opens.
std::unique_ptr<DisplayObject> Hud::newButton(const char* style, Point position,
                                              std::function<void()> action) {
    const auto onRelease = [this, action = std::move(action)](const auto&) {
        library_.audio.playSound(kSFXButton1);
        action();
    };
    return library_.style.newButton({.id = style,
                                     .style = style,
                                     .styleSheet = kGameStyleSheet,
                                     .x = position.x,
                                     .y = position.y,
                                     .onRelease = onRelease});
}

void Hud::onStart() {
    shopButton_->gameObject_start();
    // Sets the balance at once, so that a start does not count up from an old value.
    updateCoins(0ms);
    addEventListeners();
    show(true);
    if (library_.settings.read<bool>(kShopAvailable).value_or(false))
        showShopButton(false);
    else
        hideShopButton();
}

void Hud::addEventListeners() {
    // A fresh owner at every start; onStop() resets it, and the registrations made under it go
    // with it.
    const zq::Owner& owner = listeners_.emplace();
    zq::ZQNotification& centre = library_.notification;
    centre.register_(kGameNotification, owner, [this](const GameInfo& info) {
        // Coins come in while they are collected and at game over, but not at the start of a game.
        if (info.phase != GamePhase::start)
            updateCoins();
    });
    centre.register_(kPauseNotification, owner, [this] { hide(true); });
    centre.register_(kResumeNotification, owner, [this] { show(true); });
    centre.register_(kUpgradeNotification, owner, [this](const UpgradeInfo& info) { onUpgrade(info); });
    centre.register_(zq::kNotificationDidBuy, owner, [this](const auto&) { updateCoins(); });
    centre.register_(kNotificationShopAvailable, owner, [this](bool isAvailable) {
        if (isAvailable)
            showShopButton(true);
        else
            hideShopButton();
    });
}

void Hud::show(bool animated) {
    // A fade-out still running would make the HUD invisible at its end, even though it has just
    // been shown again.
    cancelTransition(kShowTransition);
    isVisible = true;
    if (animated)
        startTransition(kShowTransition, {.alpha = 1, .time = kHudFadeTime});
    else
        alpha = 1;
}

void Hud::hide(bool animated) {
    cancelTransition(kShowTransition);
    if (animated) {
        // It has to stay visible while it fades, so it is switched off only when the fade is
        // complete.
        startTransition(kShowTransition,
                        {.alpha = 0, .time = kHudFadeTime, .onComplete = [this] { isVisible = false; }});
    } else {
        alpha = 0;
        isVisible = false;
    }
}

void Hud::showShopButton(bool animated) {
    shopButton_->isVisible = true;
    if (!animated)
        return;
    // Grows from almost nothing to full size, a little beyond it on the way.
    shopButton_->setScale(kVanishingScale);
    startTransition(kShopButtonTransition, *shopButton_,
                    {.xScale = 1, .yScale = 1, .time = 500ms, .transition = zq::easing::outBack});
}

void Hud::hideShopButton() {
    shopButton_->isVisible = false;
}

void Hud::updateCoins(std::optional<Millis> time) {
    const double coins = library_.credits.getCredits(kCreditCoins);
    // The time depends on the gap between the number shown and the balance, in either direction:
    // from 40 to 50 coins, or back, it takes 345 ms.
    coins_->setValue(coins, time.value_or(countingTime(std::abs(coins - coins_->value()))), kCountInterval);
}

void Hud::onUpgrade(const UpgradeInfo& info) {
    // An upgrade has just been paid for, so the new balance appears without counting. Any other
    // phase brings the list of upgrades that decides about the badge: empty takes it away,
    // otherwise it pops up and its time starts afresh.
    if (info.phase == UpgradePhase::didUpgrade) {
        updateCoins(0ms);
    } else if (info.upgrades.empty()) {
        showAlertTime_.reset();
        shopButton_->hideAlert(true);
    } else {
        showAlertTime_ = zq::currentTimestamp(library_.runtime);
        shopButton_->showAlert(true);
    }
}

/// Analytics learn how long the badge took to get the player here.
void Hud::goToUpgrades() {
    constexpr auto kLongestReported = 3000s;
    std::string time = "nil";
    // Without a badge the time is reported as "nil". Otherwise it is in whole seconds: 3000 is
    // still given as a number, 3001 as ">3000".
    if (showAlertTime_) {
        const std::chrono::seconds waited = zq::currentTimestamp(library_.runtime) - *showAlertTime_;
        time = waited > kLongestReported ? ">3000" : std::to_string(waited.count());
    }
    library_.notification.notify(kGoToUpgradeNotification);
    library_.analytics.logEvent("GoToUpgrade", {{"time", time}});
}

} // namespace game
