/*
 * Shows alerts and the activity indicator on a test rig, feeds it touches and keys, and checks
 * which of them reach the game, then checks which addresses open and what the service log keeps.
 * The fixture's bus listeners stand for the game and record what gets through, while ask()
 * collects the answers of closed alerts. Presses go through the rig, and the traces it gathers
 * show what the services did.
 */
#include "desktop/standins/ServiceLog.h"
#include "engine/display/Shapes.h"
#include "engine/services/ActivityIndicator.h"
#include "engine/services/Alerts.h"
#include "engine/services/Services.h"
#include "engine/services/System.h"
#include "support/Gallery.h"
#include "support/Rig.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public testing::Test {
protected:
    Dialogs() {
        rig.runtime().bus.addEventListener(kTouchEvent, rig, [this](const TouchEvent& touch) {
            gameTouches.push_back(touch.phase);
            return true;
        });
        rig.runtime().bus.addEventListener(kKeyEvent, rig,
                                           [this](const KeyEvent&) { return ++gameKeys > 0; });
    }

    void ask(Alert alert) {
        rig.services().alerts.show(std::move(alert), rig,
                                   [this](std::optional<int> button) { answers.push_back(button); });
    }

    support::Rig rig;
    std::vector<std::optional<int>> answers;
    std::vector<TouchPhase> gameTouches;
    int gameKeys = 0;
};

TEST_F(Dialogs, AlertsComeOneAtATimeAndReportTheirButtonOrNone) {
    ask({"First", "Sure?", {"No", "Yes"}});
    ask({"Second", "", {"OK"}});
    ask({"Third", "No buttons"});
    EXPECT_THAT(rig.texts(), ElementsAre("First", "Sure?", "No", "Yes"));

    rig.answer("Yes");
    rig.back();
    rig.answer("OK");
    // "Yes" reports 2, its position counted from 1. "Third" was given no buttons, yet it closes by
    // an OK and reports none, as the back key does for "Second".
    EXPECT_THAT(answers, ElementsAre(2, std::nullopt, std::nullopt));
    EXPECT_THAT(rig.traced("alert"), ElementsAre("First", "Second", "Third"));
    EXPECT_THAT(rig.texts(), IsEmpty());
    EXPECT_THAT(gameTouches, IsEmpty());
    EXPECT_EQ(gameKeys, 0);
}

TEST_F(Dialogs, OnlyAWholePressOfAButtonOrOfTheBackKeyClosesAnAlert) {
    // The press starts before the alert and ends under it: the game sees it cancelled, and the
    // late release must not close the alert.
    rig.down({20, 20});
    ask({"Stay", "", {"OK"}});
    rig.up();
    rig.engine().queueInput(KeyEvent{Key::back, KeyPhase::up});
    const Point button = rig.find("alert:OK")->contentBounds().center();
    rig.tap({5, 5});
    // Leaving the button before the release and arriving on it with the finger already down both
    // count for nothing.
    rig.drag(button, {5, 5}, 50ms);
    rig.drag({5, 5}, button, 50ms);

    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(gameTouches, ElementsAre(TouchPhase::began, TouchPhase::cancelled));
}

TEST_F(Dialogs, AnAlertOutlivesItsOwnerAndKeepsItsButtonsOnScreenUnderALongMessage) {
    std::optional<Owner> asker(std::in_place);
    // Calling the answer would fail the test, since the asker is gone by the time OK is pressed.
    // The 2000 letters hold no space to wrap at.
    rig.services().alerts.show({"Long", std::string(2000, 'w'), {"OK"}}, *asker, [](auto) { FAIL(); });
    asker.reset();
    rig.wait(200ms);

    EXPECT_LT(rig.find("alert:OK")->contentBounds().yMax, 320);
    rig.answer("OK");
    EXPECT_FALSE(rig.sees("Long"));
}

TEST_F(Dialogs, TheActivityIndicatorBlocksTheGameButNotAnAlert) {
    ActivityIndicator& indicator = rig.services().activityIndicator;
    ask({"Buy?", "", {"Buy"}});
    indicator.setVisible(true);
    // Shown twice but hidden once below, so the calls are not counted.
    indicator.setVisible(true);
    support::saveGalleryPage(rig, "alert-over-activity");
    rig.answer("Buy");
    rig.tap({20, 20});
    rig.back();
    rig.step(10);
    support::saveGalleryPage(rig, "activity-indicator");
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_THAT(gameTouches, IsEmpty());
    EXPECT_EQ(gameKeys, 0);

    indicator.setVisible(false);
    rig.tap({20, 20});
    rig.back();
    EXPECT_EQ(gameTouches.size(), 2u);
    EXPECT_EQ(gameKeys, 2);
}

TEST(System, OpensOnlyWebAndStoreAddresses) {
    support::Rig rig;
    const std::vector<std::string> allowed{"http://a.test/", "HTTPS://a.test/?q=1", "market://details?id=a",
                                           "itms-apps://a.test/id1"};
    for (const auto& url : allowed)
        EXPECT_TRUE(rig.services().system.openUrl(url)) << url;
    // An allowed address further inside the text does not help, nor does the start that httpx
    // shares with http: the scheme itself must match.
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:go('http://a.test')",
                            "httpx://a.test", "http://a.test/\nb"})
        EXPECT_FALSE(rig.services().system.openUrl(url)) << url;
    EXPECT_EQ(rig.traced("open"), allowed);
}

TEST(ServiceLog, RecordsWhatAPhoneWouldHaveDoneAndDropsTheOldestWhenFull) {
    using desktop::ServiceLog;
    support::Rig rig;
    rig.services().system.vibrate();
    rig.runtime().trace("scene", "Home");
    rig.runtime().trace("analytics", "Game\nOver", {{"fish", 3}});
    // The scene trace leaves no line, and the line break in the analytics text is escaped, so an
    // entry stays on one line.
    EXPECT_EQ(rig.readDocument(ServiceLog::kFileName),
              "2024-01-15T12:00:00Z vibrate \"device\"\n"
              "2024-01-15T12:00:00Z analytics \"Game\\nOver\" {\"fish\":3}\n");

    for (int i = 1; i <= 300; ++i)
        rig.runtime().trace("post", std::string(1000, 'x'), i);
    const std::string log = rig.readDocument(ServiceLog::kFileName);
    EXPECT_LE(log.size(), ServiceLog::kMaxSize);
    EXPECT_GE(log.size(), ServiceLog::kMaxSize / 2);
    // The log begins with a whole entry, and the two written before the loop are gone, so room is
    // made at the oldest end by entire lines.
    EXPECT_TRUE(log.starts_with("2024-01-15T12:00:00Z post"));
    EXPECT_TRUE(log.ends_with(" 300\n"));
}

} // namespace
