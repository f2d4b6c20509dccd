/*
 * Lays out a grid of buttons from a table of entries and runs an entry's action when its button is
 * released. A press goes through `choose`, which clicks, logs the event and then acts. Three of
 * the actions open another overlay through `open`, with a callback that leads back here; the other
 * two call a service and open no overlay of the game's. The banner is shown on entry and hidden on
 * the way to another overlay or to the game.
 */
#include "game/Screens/ScreenMenu/ScreenMenu.h"

#include "engine/Engine.h"
#include "engine/services/Analytics.h"
#include "game/Screens/Furniture.h"
#include "game/Screens/ScreenTutorial/ScreenTutorial.h"
#include "game/Utils/Utils.h"
#include "game/ZQ.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/outreach/ZQFB.h"
#include "zqlibrary/outreach/ZQMoreGames.h"
#include "zqlibrary/ui/style/ZQStyle.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

/// The place in the panel of the button with this index, from 0.
Point gridPlace(int index) {
    constexpr int kColumns = 3;
    // Fills row by row: index 4 is column 1 of row 1, at 0, 50.
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {-122.0 + 122 * column, -51.0 + 101 * row};
}

} // namespace

void ScreenMenu::onCreate(const engine::SceneEvent&) {
    addBackground(*this, library_);
    Group& panel = addPanel(*this, library_);
    int index = 0;
    for (const Entry& entry : entries()) {
        const Point place = gridPlace(index++);
        // The handler keeps its own copy of the entry, since the list it comes from is gone when
        // the loop ends.
        panel.insert(library_.style.newButton({.id = entry.id,
                                               .style = entry.style,
                                               .label = entry.caption,
                                               .x = place.x,
                                               .y = place.y,
                                               .onRelease = [this, entry](const auto&) { choose(entry); }}));
    }
    addBackButton(panel, kPanelCorner);
    addRemoveAdsButton(*this, library_);
}

// The order here is the order in the grid. The fourth text is the name logged for analytics, so
// changing it splits the figures for that button.
std::vector<ScreenMenu::Entry> ScreenMenu::entries() {
    return {
        {"btShop", "menuShopButton", "Coins", "ScreenShop",
         [this] { open(kShopScreen, OverlayParams{returnCallback()}); }},
        {"btTutorialButton", "menuTutorialButton", "Help", "ScreenTutorial",
         [this] { open(kTutorialScreen, TutorialParams{.callback = returnCallback()}); }},
        {"btFacebookButton", "menuFacebookButton", "Share on Facebook", "Facebook",
         [this] { context_.kit.fb.postToWall(library_.config.fb.shareInfo); }},
        {"btMoreGames", "menuMoreGamesButton", "More Games", "MoreGames",
         [this] { library_.moreGames.open(); }},
        {"btSettings", "menuSettingsButton", "Settings", "ScreenSettings",
         [this] { open(kSettingsScreen, OverlayParams{returnCallback()}); }},
    };
}

void ScreenMenu::onEnter(const engine::SceneEvent& event) {
    Overlay::onEnter(event);
    // Needed on each entry, as both `open` and `goBack` hide the banner.
    showBanner(library_);
}

void ScreenMenu::goBack() {
    library_.ads.hideBanner();
    returnToGame(library_);
}

void ScreenMenu::choose(const Entry& entry) {
    click();
    library_.analytics.logEvent(entry.analyticsEvent, {{"from", "ScreenMenu"}});
    entry.action();
}

// The type inside `params` has to be the one the opened screen reads: the tutorial gets
// TutorialParams, the shop and the settings OverlayParams.
void ScreenMenu::open(const char* identifier, std::any params) {
    library_.ads.hideBanner();
    library_.engine.scenes.showOverlay(identifier, {.params = std::move(params)});
}

} // namespace game
