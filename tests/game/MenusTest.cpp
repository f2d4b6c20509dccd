/*
 * Drives the overlays of a running game by button, back key and touch, and checks pausing,
 * banners, sounds, reports and purchases. Player is the rig that the menu and layout tests share:
 * it starts a game, waits out fades and reads cards, texts and sounds from what is shown or
 * traced. Most checks depend on simulated time, so a wait before or after a press is often part of
 * what is tested. The layout tests repeat a tour of the pages on several devices, and the last
 * test lets a random player loose on the rig.
 */
#include "engine/controls/Button.h"
#include "engine/display/Text.h"
#include "game/Application/UpgradesManager.h"
#include "game/Screens/Card.h"
#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenGame/Game.h"
#include "support/Gallery.h"
#include "support/Monkey.h"
#include "support/Server.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;

constexpr const char* kClick = "snd_button_generic.mp3";
constexpr const char* kTill = "snd_shop_button_buy.mp3";

/// A player who has finished the tutorial, in a game that has just begun.
class Player : public support::GameRig {
public:
    // The server is a member and so exists before this body runs; its address has to be in build
    // before enterPlay starts the game.
    explicit Player(const std::string& device = "desktop") : GameRig({.device = device}) {
        build.fileHost = emptySite_.url(); // without a host the game never asks for a banner
        skipTutorial();
        enterPlay();
        wait(500ms);
    }

    /// Presses a button and lets any fade end.
    void go(std::string_view button) {
        press(button);
        wait(550ms);
    }

    void give(const char* credit, double amount) { library().credits.addCredits(credit, amount); }

    std::vector<const Card*> cards() {
        std::vector<const Card*> found;
        for (const DisplayObject* object : shownObjects()) {
            if (const auto* card = dynamic_cast<const Card*>(object))
                found.push_back(card);
        }
        return found;
    }

    // Cards count from 1, and at() throws when there is no such card. Hidden and empty texts are
    // skipped, so the result is what a player could read, in the order of the card's children.
    Texts textsOfCard(int nth) {
        Texts said;
        for (const DisplayObject* object : cards().at(nth - 1)->descendants()) {
            if (const auto* text = dynamic_cast<const engine::Text*>(object);
                text && text->isShown() && !text->text().empty())
                said.push_back(text->text());
        }
        return said;
    }

    /// Drags the list, as often as it takes, until that buy button is in the open.
    void scrollTo(std::string_view button, int nth) {
        // Each drag moves the finger 80 units up, and after five of them the search gives up. The
        // button must exist, as find's result is used unchecked. A failed ASSERT leaves only this
        // function, so the caller carries on.
        const double bottom = library().screen.screenBottom;
        for (int drags = 0; find(button, nth)->contentBounds().yMax > bottom - 25; ++drags) {
            ASSERT_LT(drags, 5) << "the list goes no further";
            drag({200, bottom - 30}, {200, bottom - 110}, 400ms);
            wait(600ms);
        }
    }

    // This empties the whole trace, not just its sounds. Reports and reminders from before the
    // deed are lost to later checks, and what they find afterwards came from the deed or followed
    // it.
    Texts soundsOf(const std::function<void()>& deed) {
        trace.clear();
        deed();
        return traced("sound");
    }

private:
    support::Server emptySite_;
};

class MenusTest : public Test, public Player {};

TEST_F(MenusTest, OnlyLeavingTheFirstOverlayResumesTheGame) {
    struct Visit {
        const char* button;
        const char* overlay;
        bool hasBanner;
    };
    // hasBanner tells whether the banner shows while that overlay is on top.
    const Visit menu{"hudMenuButton", kMenuScreen, true};
    const std::vector<std::vector<Visit>> paths{
        {menu, {"btShop", kShopScreen, false}},
        {menu, {"btSettings", kSettingsScreen, true}},
        {{"hudCoinsButton", kShopScreen, false}},
        {{"hudShopButton", kUpgradeScreen, false}, {"hudCoinsButton", kShopScreen, false}},
    };
    const auto expectAt = [this](const Visit& visit) {
        EXPECT_EQ(overlayName(), visit.overlay);
        EXPECT_EQ(library().ads.showingBanner(), visit.hasBanner) << visit.overlay;
        EXPECT_TRUE(isPaused()) << visit.overlay;
    };

    for (const bool byKey : {false, true}) {
        // The path is copied because the way back empties it, and the second round, by key, needs
        // it whole.
        for (auto path : paths) {
            for (const Visit& visit : path) {
                go(visit.button);
                expectAt(visit);
            }
            for (; !path.empty(); path.pop_back()) {
                // From the second turn on, this checks the overlay that the last step back
                // uncovered: it must be on top again with the game still paused.
                expectAt(path.back());
                EXPECT_THAT(soundsOf([&] { byKey ? back() : press("btBack"); }), Contains(kClick));
            }
            // The resume is checked right after the last press, before any wait, so it may not
            // depend on the closing fade. Only the overlay's name and the banner are given time.
            EXPECT_FALSE(isPaused());
            wait(550ms);
            EXPECT_EQ(overlayName(), "");
            EXPECT_TRUE(library().ads.showingBanner());
        }
    }
}

TEST_F(MenusTest, TheMenuReportsEachChoice) {
    go("hudMenuButton");
    trace.clear();
    for (const char* button : {"btShop", "btSettings", "btFacebookButton"}) {
        go(button);
        back();
    }
    go("btTutorialButton");
    EXPECT_THAT(traced("analytics"),
                ElementsAre("ScreenShop", "ScreenSettings", "Facebook", "ScreenTutorial"));
    // The data is compared as exact text, so a further parameter in any of the four reports would
    // fail here.
    EXPECT_THAT(trace, Contains(Field(&support::Traced::data, R"({"from":"ScreenMenu"})")).Times(4));
}

TEST_F(MenusTest, HelpTurnsOnePageForEachTouchAndIgnoresTheBackKey) {
    go("hudMenuButton");
    go("btTutorialButton");
    // The back key is tried on every page before the touch. The setting is also read before each
    // touch, so it must still be unset on page five and be written by the touch that ends the
    // help. A long drag counts as one touch and turns one page.
    for (int page = 1; page <= 5; ++page) {
        back();
        EXPECT_EQ(overlayName(), kTutorialScreen);
        EXPECT_FALSE(library().settings.read<bool>(kDidShowTutorial));
        EXPECT_THAT(soundsOf([&] { drag({100, 100}, {300, 150}, 200ms); }), ElementsAre(kClick));
    }
    EXPECT_EQ(overlayName(), kMenuScreen);
    EXPECT_EQ(library().settings.read<bool>(kDidShowTutorial), true);
    EXPECT_TRUE(isPaused());
}

TEST_F(MenusTest, TheRemoveAdsButtonGoesOnlyWithAPurchase) {
    go("hudMenuButton");
    go("btTutorialButton");
    go("btRemoveAds");
    answer("Cancel");
    step(5);
    // Pressing again relies on the button having outlived the cancelled purchase.
    go("btRemoveAds");
    answer("Buy");
    step(5);
    EXPECT_FALSE(find("btRemoveAds"));

    // The help is still open, so it is tapped through to the menu beneath, which must have lost
    // its button too.
    while (overlayName() == kTutorialScreen)
        tap({240, 160});
    EXPECT_FALSE(find("btRemoveAds"));
    EXPECT_FALSE(library().ads.showingBanner());
}

TEST_F(MenusTest, SwitchesTakeEffectAtOnceAndOutlastTheRun) {
    // The rows start at 1 because they are passed to press as the number of the "bt" button to
    // take.
    enum Row { music = 1, effects, notifications, vibration };
    const auto flip = [this](Row row) { return soundsOf([&] { press("bt", row); }); };
    go("hudMenuButton");
    go("btSettings");

    EXPECT_THAT(flip(music), ElementsAre(kClick));
    flip(notifications);
    EXPECT_THAT(traced("reminder"), ElementsAre("cancelAll"));
    flip(vibration);
    // Switching the effects off is silent, because the setting already holds when the click would
    // sound. Switching them on again clicks for the same reason.
    EXPECT_THAT(flip(effects), IsEmpty());

    // A crash gives the program no orderly end, so each switch must have been saved when it was
    // flipped.
    restart(Ending::crash);
    trace.clear();
    enterPlay();
    waitUntil([&] { return game().state() == GameState::over; });
    EXPECT_THAT(traced("sound"), IsEmpty());
    EXPECT_THAT(traced("vibrate"), IsEmpty());
    EXPECT_THAT(traced("reminder"), ElementsAre("cancelAll"));

    go("hudMenuButton");
    go("btSettings");
    EXPECT_THAT(flip(effects), ElementsAre(kClick));
    EXPECT_THAT(flip(music),
                ElementsAre(kClick, "bg_ingame_underwater_loop.mp3", "mus_fizo3d_maintheme_loop.mp3"));
    flip(notifications);
    EXPECT_THAT(traced("reminder"), ElementsAre("Come and play Fizoglub!"));
    flip(vibration);
    EXPECT_EQ(library().settings.read<bool>(kVibrationEnabled), true);
}

TEST_F(MenusTest, UpgradeCardsShowTheNextLevelAndTurnAtTheLast) {
    go("hudShopButton");
    EXPECT_EQ(textsOfCard(1),
              (Texts{"Patience", "Increase pokes before inflating to 5!", "Current: 2", "Lvl.", "1", "15"}));
    // A fresh upgrade is at level 0 but its card says 1: the number shown is the level plus one.
    // The last text is the price of the next level.
    EXPECT_EQ(textsOfCard(3), (Texts{"Attraction", "Decrease time for fish to appear to 4 secs!",
                                     "Current: 4.2", "Lvl.", "1", "5"}));
    go("btBack");

    // Every upgrade is put one level below its last. For the species that is 13 of 14, which the
    // card shows as 14.
    for (const Upgrade upgrade : kAllUpgrades)
        give(UpgradesManager::creditOf(upgrade), context().upgrades.getUpgradeLevel(upgrade).maximum - 1);
    // This is the exact sum of the four last prices, 26760, so the counter must end at 0.
    give(kCreditCoins, 5880 + 3920 + 1960 + 15000);
    go("hudShopButton");
    EXPECT_EQ(textsOfCard(4), (Texts{"Biodiversity", "Unlock a new fish!", "Lvl.", "14", "15000"}));

    const std::vector<Texts> atMaximum{
        {"Patience", "Can stand 245 pokes before inflating!", "Lvl.", "50", "MAX"},
        {"Fish Mob", "Can have a maximum of 147 fish on screen!", "Lvl.", "50", "MAX"},
        {"Attraction", "A new fish appears every 0.16 seconds!", "Lvl.", "50", "MAX"},
        {"Biodiversity", "Unlocked all fishes!", "Lvl.", "15", "MAX"}};
    for (int card = 1; card <= 4; ++card) {
        // A card at its maximum has no buy button any more, so the first button left always
        // belongs to the next card in turn.
        scrollTo("btCredits", 1);
        EXPECT_THAT(soundsOf([&] { go("btCredits"); }), ElementsAre(kTill));
        EXPECT_EQ(textsOfCard(card), atMaximum[card - 1]);
    }
    EXPECT_EQ(texts().back(), "0");
}

TEST_F(MenusTest, APlayerWhoIsShortOfCoinsIsOfferedAPack) {
    go("hudShopButton");
    go("btCredits");
    EXPECT_THAT(texts(), IsSupersetOf({"Out of fish coins?", "Would you like get 50000 fish coins?"}));
    answer("Yes, please!");
    answer("Buy");
    wait(100ms);
    // After 100 ms the counter must be on its way, and 200 ms later it must have arrived.
    EXPECT_THAT(std::stoi(texts().back()), AllOf(Gt(0), Lt(50000)));
    wait(200ms);
    EXPECT_EQ(texts().back(), "50000");
    // Buying the pack does not also buy the upgrade that led to the offer.
    EXPECT_THAT(textsOfCard(1), Contains("Current: 2"));
}

TEST_F(MenusTest, TouchesOnAStallDoNotSteerTheHero) {
    go("hudCoinsButton");
    // The overlay pauses the game, so the target does not sway by itself and can be compared
    // exactly.
    const Point target = game().character().target();
    for (const Point place : {Point{10, 200}, Point{200, 130}, Point{200, 20}})
        drag(place, place + Point{5, 30}, 100ms);
    EXPECT_EQ(game().character().target(), target);
}

TEST_F(MenusTest, AButtonUnderTheAwningCannotBePressed) {
    go("hudShopButton");
    drag({200, 290}, {200, 170}, 2s);
    const Point underTheCounter{390, 50};
    // Without this the silence below would prove nothing, as the tap might have missed the button
    // anyway.
    ASSERT_TRUE(find("btCredits")->contentBounds().contains(underTheCounter));
    EXPECT_THAT(soundsOf([&] { tap(underTheCounter); }), IsEmpty());
}

class LayoutTest : public TestWithParam<std::string>, public Player {
public:
    LayoutTest() : Player(GetParam()) {}

    /// Also leaves a picture in the gallery.
    void expectWhole(const std::string& page) {
        SCOPED_TRACE(page);
        support::saveGalleryPage(*this, GetParam() + "-" + page);
        for (const DisplayObject* object : engine().scenes.overlay()->descendants()) {
            const auto* text = dynamic_cast<const engine::Text*>(object);
            const auto* button = dynamic_cast<const engine::Button*>(object);
            if (text && text->isShown()) {
                // The limit of three lines holds for "shop" and "shop-end"; every other page gets
                // two.
                EXPECT_LE(text->lines().size(), page.starts_with("shop") ? 3u : 2u) << text->text();
            }
            if (button && button->isShown() && button->id == "btCredits") {
                constexpr double kCoin = 27; // the coin at the button's right, and a little air
                EXPECT_LE(button->label().contentBounds().xMax, button->contentBounds().xMax - kCoin)
                    << button->label().text();
            }
            if (button && cards().empty()) {
                // Joining a button's bounds to the screen's leaves the screen's unchanged only if
                // the button lies wholly inside. Pages with cards are left out, since their list
                // scrolls and buttons may be out of view.
                EXPECT_EQ(library().screen.bounds().united(button->contentBounds()),
                          library().screen.bounds())
                    << button->id;
            }
        }
    }
};

TEST_P(LayoutTest, EverythingFitsAndEveryCardCanBeBought) {
    give(kCreditCoins, 600000);
    for (const Upgrade upgrade : kAllUpgrades)
        give(UpgradesManager::creditOf(upgrade), context().upgrades.getUpgradeLevel(upgrade).maximum - 1);

    go("hudMenuButton");
    expectWhole("menu");
    go("btSettings");
    expectWhole("settings");
    back();

    go("btShop");
    expectWhole("shop");
    for (int card = 1; card <= 3; ++card) {
        scrollTo("bt", card);
        press("bt", card);
        // The till is heard when the store's alert is accepted.
        EXPECT_THAT(soundsOf([&] { answer("Buy"); }), ElementsAre(kTill));
        wait(300ms);
    }
    expectWhole("shop-end");
    // The three purchases together add 220000 to the 600000 given at the start.
    EXPECT_EQ(texts().back(), "820000");
    back();
    go("btBack");

    go("hudShopButton");
    for (int card = 1; card <= 4; ++card) {
        scrollTo("btCredits", 1);
        expectWhole("upgrade-" + std::to_string(card));
        go("btCredits");
    }
    expectWhole("upgrade-end");
    EXPECT_FALSE(find("btCredits"));
}

INSTANTIATE_TEST_SUITE_P(Devices, LayoutTest, Values("desktop", "iphone5", "ipad", "kindle-fire"));

/// The monkey is quick enough to get into every fade. Odd seeds begin with the tutorial.
class FrenzyTest : public TestWithParam<int> {};

TEST_P(FrenzyTest, TheGameIsPausedExactlyWhileAnOverlayCanResumeIt) {
    // One number seeds both the rig and the monkey, so that a failing run can be repeated from its
    // parameter.
    support::GameRig rig({.seed = static_cast<std::uint64_t>(GetParam())});
    if (GetParam() % 2 == 0)
        rig.skipTutorial();
    rig.enterPlay();

    support::Monkey monkey(rig, GetParam());
    // Rests this short are far below the 550 ms that the other tests leave for a fade.
    monkey.maxRest = 60ms;
    for (int deed = 0; deed < 2000; ++deed) {
        monkey.act();
        // During a transition the pause and the overlay's name need not agree, so the rule is
        // checked only between transitions.
        if (!rig.engine().scenes.isInTransition()) {
            ASSERT_EQ(rig.isPaused(), !rig.overlayName().empty()) << "after deed " << deed;
        }
    }
    // A monkey that never opened an overlay would pass the loop trivially, so the run must have
    // reached both of these.
    EXPECT_THAT(rig.traced("overlay"), IsSupersetOf({kMenuScreen, kShopScreen}));
}

// The end of the range is excluded: seeds 1 to 4 run, of which 1 and 3 play the tutorial.
INSTANTIATE_TEST_SUITE_P(Seeds, FrenzyTest, Range(1, 5));

} // namespace
} // namespace game
