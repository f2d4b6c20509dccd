/*
 * Checks how often and when an alert may come up, with its limits and times kept in a database.
 * Each test adds an alert under one title and asks for it through shownOf, which answers whatever
 * appears and counts it. nextRun crashes the run and opens a new ZQAlert on the same file, so
 * whatever still holds afterwards was stored.
 */
#include "zqlibrary/ui/ZQAlert.h"

#include "engine/services/Services.h"
#include "support/LibraryRig.h"
#include "zqlibrary/storage/ZQDB.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

// The quote and parenthesis would break a statement that had the title pasted into its text.
const std::string kTitle = "Don't'); DROP TABLE alerts; --";

class ZQAlertTest : public testing::Test, public support::LibraryRig {
protected:
    ZQAlertTest() { open(); }

    void nextRun(std::chrono::seconds pause = 0s) {
        restart(Ending::crash);
        skipWallTime(pause);
        open();
    }

    /// How many of that many requests bring the alert up.
    int shownOf(int requests) {
        int shown = 0;
        for (int request = 0; request < requests; ++request) {
            alerts->displayAlert(kTitle);
            if (sees("Message")) {
                answer("Yes");
                ++shown;
            }
        }
        return shown;
    }

    ZQAlert* alerts = nullptr;
    LimitedAlert alert{.title = kTitle, .message = "Message", .buttons = {"No", "Yes"}};

private:
    void open() {
        alerts = &make<ZQAlert>(runtime(), services().alerts, make<sql::Database>(library().db.path));
    }
};

TEST_F(ZQAlertTest, ByDefaultAnAlertComesOnceInEachRunThatAddsIt) {
    std::optional<int> pressed;
    alert.callback = {*this, [&](std::optional<int> button) { pressed = button; }};
    alerts->addAlert(alert);
    EXPECT_EQ(shownOf(2), 1);
    // Buttons count from 1, so "Yes", the second, gives 2.
    EXPECT_EQ(pressed, 2);

    nextRun();
    // What an earlier run stored shows nothing until this run adds the alert again.
    EXPECT_EQ(shownOf(1), 0);
    alerts->addAlert(alert);
    EXPECT_EQ(shownOf(2), 1);
}

TEST_F(ZQAlertTest, TheTotalLimitSpansRunsUntilItIsReset) {
    alert.timesToDisplay = 3;
    // Three displays in all, at most 2 of them in this run. The next run passes 0, which sets no
    // limit per run, and has 3 - 2 = 1 left.
    alerts->addAlert(alert, 2);
    EXPECT_EQ(shownOf(3), 2);
    nextRun();
    alerts->addAlert(alert, 0);
    EXPECT_EQ(shownOf(3), 1);

    alerts->resetAlert(kTitle);
    EXPECT_EQ(shownOf(4), 3);
}

TEST_F(ZQAlertTest, DontShowAgainHoldsWithoutALimitAndCountsAsADisplayTime) {
    EXPECT_EQ(alerts->getLastTimeDisplayed(kTitle), std::nullopt);
    const Timestamp added = currentTimestamp(runtime());
    alerts->addAlert(alert, 0);
    skipWallTime(1min);
    // Until a first display, the time of adding stands in for it.
    EXPECT_EQ(alerts->getLastTimeDisplayed(kTitle), added);
    alerts->dontShowAgain(kTitle);

    nextRun(1h);
    alerts->addAlert(alert, 0);
    EXPECT_EQ(shownOf(1), 0);
    EXPECT_EQ(alerts->getLastTimeDisplayed(kTitle), added + 1min);
}

TEST_F(ZQAlertTest, ATimedAlertWaitsOutItsIntervalAcrossRunsAndComesOnceARun) {
    alerts->addTimeControledAlert(alert, 60min);
    for (int round = 0; round < 2; ++round) {
        nextRun(59min);
        // Adding the alert again does not restart the interval: 59 minutes before it and 1 after
        // make up the 60.
        alerts->addTimeControledAlert(alert, 60min);
        EXPECT_EQ(shownOf(1), 0);
        skipWallTime(1min);
        EXPECT_EQ(shownOf(1), 1);
    }
    skipWallTime(2h);
    EXPECT_EQ(shownOf(1), 0);
}

TEST_F(ZQAlertTest, ALockedDatabaseIsReportedAndUsesUpNoDisplay) {
    alerts->addAlert(alert);
    sql::Database other(library().db.path);
    other.execute({"BEGIN EXCLUSIVE"});
    alerts->dontShowAgain(kTitle);
    EXPECT_TRUE(printed("WARNING : ZQAlert : dontShowAgain - database is locked"));
    EXPECT_EQ(shownOf(1), 0);

    // A reader lets the counts be read, but not written.
    other.execute({"COMMIT"});
    other.execute({"BEGIN"});
    other.execute({"SELECT * FROM alerts"});
    console.clear();
    EXPECT_EQ(shownOf(1), 0);
    EXPECT_TRUE(printed("WARNING : ZQAlert : displayAlert - database is locked"));

    other.close();
    // The refused dontShowAgain and the failed requests left no trace, so this run's one display
    // is still due.
    EXPECT_EQ(shownOf(1), 1);
}

} // namespace
} // namespace zq
