// The rating prompt, the install registration, analytics, reminders and push.
#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "support/LibraryRig.h"
#include "support/Server.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/outreach/ZQLocalNotifications.h"
#include "zqlibrary/outreach/ZQPush.h"

#include <gmock/gmock.h>

namespace {

using namespace zq;
using namespace testing;

class Outreach : public Test, public support::LibraryRig {
protected:
    // Reads the settings file from disk at each call, so it shows what a crash would leave and not
    // what the library holds in memory.
    Json saved(const char* key) const { return readJson("ZQSettingsFile.json")[key]; }
};

class Rating : public Outreach {
protected:
    Rating() {
        config().base.androidBundle = "com.example.game";
        config().rating = {.title = "Rate", .customEvents = {{"gameOver", {30, 60}}}};
    }

    ZQRating& rating() { return library().rating; }
    /// Begins another run and says whether its start brings the prompt up.
    bool asksAtNextStart() {
        restart();
        // Called for its effect: the library has to be built before the engine starts, or it would
        // miss the start it is to count.
        library();
        engine().start();
        return sees("Rate");
    }
};

TEST_F(Rating, AsksAtTheListedCountsUntilThePlayerDeclines) {
    // A number sets the count and leaving it out adds one: 29, then 30, which is a listed count,
    // so the event's name is returned and the prompt opens.
    EXPECT_EQ(rating().logEvent("gameOver", 29), std::nullopt);
    EXPECT_EQ(rating().logEvent("gameOver"), "gameOver");
    answer("Not now.");
    EXPECT_FALSE(asksAtNextStart());
    EXPECT_EQ(rating().logEvent("gameOver", 60), "gameOver");
    answer("No, thanks.");
    EXPECT_THAT(traced("analytics"), ElementsAre("Rate-Later", "Rate-Never"));

    restart(Ending::crash);
    // kEventUses is 1 from the single start above. The refusal is stored beside the counts, and
    // until reset() neither a listed count nor a direct request opens the prompt.
    EXPECT_EQ(saved("kZQRatingStatus"), R"({"kRatingCanceled": true, "kEventUses": 1, "gameOver": 60})"_json);
    EXPECT_EQ(rating().logEvent("gameOver", 30), std::nullopt);
    rating().displayRateAlert("gameOver");
    EXPECT_FALSE(sees("Rate"));
    rating().reset();
    EXPECT_EQ(rating().logEvent("other"), std::nullopt);
    EXPECT_EQ(rating().logEvent("gameOver", 30), "gameOver");
}

TEST_F(Rating, CountsStartsAndResumesAndAsksAtExactlyThatNumber) {
    config().rating->usesToPrompt = 3;
    EXPECT_FALSE(asksAtNextStart());
    // The first start is use 1 and this resume use 2, so the next start is use 3 and asks. Closing
    // the prompt with back is no answer: analytics get nothing, and use 4 has passed the number
    // by.
    engine().suspend();
    engine().resume();
    EXPECT_TRUE(asksAtNextStart());
    back();
    EXPECT_FALSE(asksAtNextStart());
    EXPECT_THAT(traced("analytics"), IsEmpty());
}

TEST_F(Rating, WaitsItsDaysAcrossTheEndOfAMonthAndAgainAfterLater) {
    config().rating->daysToPrompt = 20;
    // Both stored values have the wrong shape. They must be reported and taken as absent, so that
    // the waiting begins at the first start.
    writeDocument("ZQSettingsFile.json",
                  R"({"kZQRatingStatus": {"kEventDays": {"year": "soon"}, "kEventUses": []}})");
    // The first round waits 20 days from the first start, the second 20 days from the answer.
    // Together they are longer than a month, so the end of one is crossed whatever the starting
    // date.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(asksAtNextStart());
        skipWallTime(std::chrono::days(19));
        EXPECT_FALSE(asksAtNextStart());
        skipWallTime(std::chrono::days(1) + 2h);
        ASSERT_TRUE(asksAtNextStart());
        answer("Not now.");
    }
    EXPECT_TRUE(printed("kEventDays is no date") && printed("kEventUses is of the wrong type"));
}

TEST_F(Rating, AgreeingOpensThePopupOrOnAmazonTheWebPage) {
    rating().displayRateAlert("gameOver");
    answer("Let's do it!");
    EXPECT_THAT(traced("rating"), ElementsAre("com.example.game"));
    EXPECT_THAT(traced("analytics"), ElementsAre("Rate-Yes"));
    EXPECT_EQ(saved("kZQRatingStatus")["kApplicationRated"], true);

    // The popup is unavailable in both runs, yet one page is opened in all, the one for Amazon,
    // with the bundle name as its parameter.
    for (const ZQStore store : {ZQStore::google, ZQStore::amazon}) {
        config().store = store;
        restart();
        host().desktopServices().ratingPopup.isAvailable = false;
        rating().rate();
    }
    EXPECT_THAT(traced("open"), ElementsAre(EndsWith("/gp/mas/dl/android?p=com.example.game")));
}

TEST_F(Outreach, RegistersAtEveryStartUntilAnyAnswerComes) {
    support::Server answersNotFound;
    config().fb.appId = "42";
    // One whole run: configure, start, let the network finish, crash. Without settle() the crash
    // could come before the answer and leave nothing saved.
    const auto run = [&](const std::string& address) {
        config().registration = {.iOS = answersNotFound.url("/wrong"), .android = address};
        library();
        settle();
        restart(Ending::crash);
    };
    run("");
    EXPECT_TRUE(printed("WARNING : ZQRegister : register - no url found!"));
    run("/no-host");
    EXPECT_TRUE(printed("ERROR : ZQRegister : registerListener - Register network request error!"));
    // Not found still counts as an answer, so this run sends the request and the next one, with
    // kZQRegistered saved, does not. The install is reported in all four runs regardless.
    run(answersNotFound.url("/register"));
    run(answersNotFound.url("/register"));

    ASSERT_EQ(answersNotFound.requests().size(), 1u);
    EXPECT_EQ(answersNotFound.requests()[0].path, "/register");
    EXPECT_THAT(answersNotFound.requests()[0].headers,
                Contains(Pair("User-Agent", StartsWith("Mozilla/5.0 (iPhone"))));
    EXPECT_EQ(saved("kZQRegistered"), true);
    EXPECT_THAT(traced("install"), ElementsAre("42", "42", "42", "42"));
}

TEST_F(Outreach, AMissingConfigurationStopsTheStart) {
    config().registration.reset();
    EXPECT_THAT([&] { library(); },
                ThrowsMessage<engine::Error>(
                    StrEq("ERROR : ZQRegister : getRegisterURL - configZQRegister not found!")));
    // The registration is still missing too, so getting this message shows that the rating
    // configuration is checked first.
    config().rating.reset();
    EXPECT_THAT([&] { library(); },
                ThrowsMessage<engine::Error>(StrEq("ERROR : configZQRating - configZQRating not found!")));
}

TEST_F(Outreach, AnalyticsStartWithTheStoresKeyAndNeverRecordIt) {
    config().store = ZQStore::apple;
    config().analytics = {.iOS = "APPLEKEY", .android = "GOOGLEKEY"};
    library().analytics.logEvent("GameOver", {{"time", "35"}});
    EXPECT_EQ(host().desktopServices().analytics.apiKey, "APPLEKEY");
    // Both keys contain KEY, so one search finds either of them in the log.
    EXPECT_THAT(readDocument("services.log"),
                AllOf(HasSubstr(R"(analytics "GameOver" {"time":"35"})"), Not(HasSubstr("KEY"))));
}

class Reminders : public Outreach {
protected:
    ZQLocalNotifications& start() {
        // Built directly with a table of one title, but on the library's settings, so that the
        // switch is kept in the same file that saved reads.
        return make<ZQLocalNotifications>(runtime(), services().notifications, library().settings,
                                          ZQLocalNotificationsConfig{{"Basic", {"Come back", 0, "default"}}});
    }
    std::vector<int> delays() const {
        std::vector<int> seconds;
        for (const auto& line : trace) {
            if (line.kind == "reminder" && line.name != "cancelAll")
                seconds.push_back(Json::parse(line.data)["inSeconds"]);
        }
        return seconds;
    }
};

TEST_F(Reminders, AreScheduledWithTheirRepeatsOrAtADate) {
    ZQLocalNotifications& reminders = start();
    // Three repeats without an interval yield a single reminder. The next call has both, giving
    // 100, 100 + 50 and 100 + 2 * 50 seconds.
    reminders.registerIfEnabled("Basic", 604800s, 3);
    reminders.register_(engine::LocalNotification{"Own"}, 100s, 2, 50s);
    CalendarRecord date = reminders.getUTCDate();
    // The day may now lie past the end of its month and has to be carried over, so that the delay
    // comes to 30 * 86400 seconds.
    date.day += 30;
    reminders.registerUTC("Basic", date);

    EXPECT_THAT(traced("reminder"), ElementsAre("Come back", "Own", "Own", "Own", "Come back"));
    EXPECT_THAT(delays(), ElementsAre(604800, 100, 150, 200, 30 * 86400));
    // Weekdays count from Sunday as 1, which makes Thursday 5. Days of the year count from 1 as
    // well: 31 + 28 + 31 + 30 + 2 = 122.
    EXPECT_THAT(ZQLocalNotifications::formatUTCDate(Timestamp(1367501400s)),
                FieldsAre(2013, 5, 2, 13, 30, 0, 5, 122, false));
    EXPECT_THAT([&] { reminders.register_("Typo", 1s); },
                ThrowsMessage<engine::Error>(EndsWith("not found for title 'Typo'!")));
}

TEST_F(Reminders, TheSwitchCancelsThemAndOutlastsTheRun) {
    start().setEnableLocalNotifications(false);
    restart(Ending::crash);
    ZQLocalNotifications& reminders = start();
    reminders.registerIfEnabled("Basic", 1s);
    // The switch is already off, so this does not cancel a second time; passing true, as below,
    // makes it act regardless.
    reminders.setEnableLocalNotifications(false);
    EXPECT_THAT(traced("reminder"), ElementsAre("cancelAll"));
    reminders.setEnableLocalNotifications(false, true);
    reminders.setEnableLocalNotifications(true);
    EXPECT_THAT(traced("reminder"), ElementsAre("cancelAll", "cancelAll"));
    EXPECT_EQ(saved("kZQLocalNotificationsEnabled"), true);
}

class Push : public Outreach {
protected:
    using Event = engine::NotificationEvent;

    void send(const std::string& serviceURL, const Event& event) {
        // Lives for this one event: it must exist before the dispatch to hear it, and it is gone
        // when send returns, so a request it started has to finish without it.
        const ZQPush push(runtime(), engine().network, services(),
                          {serviceURL, "key", "secret", "https://short.test/"});
        runtime().bus.dispatchEvent(engine::kNotificationEvent, event);
        if (sees("Push Alert"))
            answer(event.alert.ends_with("yes") ? "View" : "Close");
    }
};

TEST_F(Push, SendsTheEscapedTokenWithTheCredentials) {
    support::Server server;
    // Only the last token is sent; a missing one, an empty one and a bare .. are refused. Slash,
    // blank and question mark are escaped, which keeps the token a single step of the path.
    for (const auto& token : std::vector<std::optional<std::string>>{std::nullopt, "", "..", "../a b?"})
        send(server.url(), {Event::Type::remoteRegistration, token});
    settle();

    ASSERT_EQ(server.requests().size(), 1u);
    const support::Received request = server.requests()[0];
    EXPECT_EQ(request.method + ' ' + request.target + request.body, "PUT /api/device_tokens/..%2Fa%20b%3F");
    // The Base64 form of key:secret, as basic authentication asks for.
    EXPECT_EQ(request.headers.at("Authorization"), "Basic a2V5OnNlY3JldA==");
}

TEST_F(Push, NeverSendsTheCredentialsInTheClear) {
    for (const char* address :
         {"", "http://push.invalid", "http://127.0.0.1.invalid", "http://localhost@push.invalid"})
        send(address, {Event::Type::remoteRegistration, "token"});
    EXPECT_THAT(traced("request"), IsEmpty());
    EXPECT_THAT(console, AllOf(SizeIs(4), Each(StartsWith("WARNING : ZQPush"))));
}

TEST_F(Push, OpensTheLinkOfATextAndInFrontAsksFirst) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Try Sea Race now! Really.", {"https://short.test/try-sea-race-now"}},
        {"Try http://a.test/x?y=1 today", {"http://a.test/x?y=1"}},
        {"https://a.test or TRY it", {"https://short.test/try-it"}},
        {"Nothing here: http:// ", {}},
    };
    for (const auto& [text, opened] : cases) {
        trace.clear();
        send("", {.type = Event::Type::remote, .alert = text});
        EXPECT_EQ(traced("open"), opened) << text;
    }
    // In front, the player is asked first: send answers Close for the first text and View for the
    // second, so one link is opened.
    for (const std::string text : {"try no", "try yes"})
        send("", {.type = Event::Type::remote,
                  .alert = text,
                  .applicationState = Event::ApplicationState::active});
    EXPECT_THAT(traced("open"), ElementsAre("https://short.test/try-yes"));
    // A word of a million letters must still be turned into a link. Just the number of opened
    // links is checked, which keeps the text out of a failure message.
    send("", {.type = Event::Type::remote, .alert = "try " + std::string(1'000'000, 'a')});
    EXPECT_EQ(traced("open").size(), 2u);
}

} // namespace
