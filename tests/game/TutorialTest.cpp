/*
 * Plays the opening games through a rig that taps, presses and waits, and checks how far the
 * tutorial has come. Progress shows in the step that the manager holds, in the number saved under
 * kLastTutorialStep and in the pop-up at the front of the stage. The checks fall at set times
 * after an event, so the waits are part of what is tested.
 */
#include "game/Application/Application.h"
#include "game/Application/TutorialManager.h"
#include "game/PopUps/TutorialPopUp.h"
#include "game/Program.h"
#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenGame/Game.h"
#include "support/Gallery.h"
#include "support/GameRig.h"
#include "support/Server.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;

class TutorialTest : public Test, public support::GameRig {
public:
    TutorialManager& manager() { return start().application().tutorialManager(); }
    std::optional<double> savedStep() { return library().settings.read<double>(kLastTutorialStep); }

    // The step goes into the document as raw JSON, so a caller can save a string or an array as
    // easily as a number.
    void restartAt(const std::string& step) {
        restart();
        writeDocument("ZQSettingsFile.json", R"({"kLastTutorialStep": )" + step + "}");
    }

    // Gives null when the front child of the stage is something else, which is how the tests tell
    // that the pop-up has gone. The stage must have a child.
    const TutorialPopUp* popUp() {
        const auto* const front = engine().scenes.stage().children().back();
        return dynamic_cast<const TutorialPopUp*>(front);
    }

    void waitFor(GameState state) {
        waitUntil([&] { return game().state() == state; });
    }

    int turnAllPages() {
        int touches = 0;
        // The limit ends the loop if the game stays paused, and the count of 10 then fails the
        // tests, which expect 4. Four touches save pages 2 to 5.
        for (; isPaused() && touches < 10; ++touches) {
            support::saveGalleryPage(*this, "tutorial-page-" + std::to_string(touches + 2));
            tap({240, 160});
        }
        return touches;
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughThreeGames) {
    enterPlay();
    // The two waits bracket the fade: the pop-up is there but wholly transparent at 950 ms, and
    // opaque by 1550 ms.
    wait(950ms);
    EXPECT_EQ(popUp()->alpha, 0);
    wait(600ms);
    EXPECT_EQ(popUp()->alpha, 1);
    EXPECT_EQ(savedStep(), 1);
    support::saveGalleryPage(*this, "tutorial-hint");

    tap({300, 200});
    EXPECT_EQ(game().character().target(), (Point{300, 200}));
    EXPECT_EQ(savedStep(), 3);
    wait(550ms);
    EXPECT_FALSE(popUp());

    waitFor(GameState::over);
    EXPECT_NEAR(waitUntil([&] { return isPaused(); }).count(), 1000, 20);
    wait(550ms);
    // The saved step stays at 3 until the last picture is touched away, so a restart among the
    // pictures plays the first game again.
    EXPECT_EQ(savedStep(), 3);
    EXPECT_EQ(turnAllPages(), 4);
    EXPECT_EQ(savedStep(), 5);

    waitFor(GameState::start);
    waitFor(GameState::over);
    EXPECT_EQ(savedStep(), 5.1);
    EXPECT_FALSE(find("hudShopButton"));
    waitFor(GameState::start);
    wait(550ms);
    press("hudShopButton");
    wait(1s);
    EXPECT_EQ(savedStep(), 5.1);
    support::saveGalleryPage(*this, "tutorial-box");

    // The box outlasts the screen that it explains.
    back();
    wait(500ms);
    press("bt");
    EXPECT_EQ(savedStep(), 8);
    wait(550ms);
    EXPECT_FALSE(popUp());
    EXPECT_EQ(manager().gameObject_state(), zq::ZQGameObject::LifeState::dead);
}

TEST_F(TutorialTest, TheHandKeepsClearOfTheBanner) {
    support::Server site;
    site.serve(support::exampleSite());
    build.fileHost = site.url();
    start();
    settle();
    answer("No, thanks.");
    enterPlay();
    settle();
    wait(1600ms);

    support::saveGalleryPage(*this, "tutorial-hint-banner");
    // The next line reads through this result, so a missing banner has to end the test here.
    ASSERT_TRUE(find("webView"));
    EXPECT_LE(popUp()->children().back()->contentBounds().yMax, find("webView")->contentBounds().yMin);
}

TEST_F(TutorialTest, ThePicturesTakeOverFromTheHintAndFromAnOpenMenu) {
    enterPlay();
    waitFor(GameState::over);
    EXPECT_EQ(manager().step(), TutorialStep::pictures);
    // The menu opens in the second between the end of the game and the pictures, which then have
    // to replace it.
    press("hudMenuButton");
    wait(1600ms);
    EXPECT_EQ(overlayName(), kTutorialScreen);
    EXPECT_FALSE(sees("Touch anywhere"));

    // The back key skips no picture: all four are still to be touched away.
    back();
    EXPECT_EQ(turnAllPages(), 4);
    waitFor(GameState::start);
    EXPECT_EQ(overlayName(), "");
}

TEST_F(TutorialTest, ARestartGoesOnFromTheSavedStepOrElseFromTheFirst) {
    using enum TutorialStep;
    // A saved 4 goes on as 3 does and 7 as 5.1 does, while 0, 5.5 and whatever is not a number
    // begin again at the hint.
    const std::map<std::string, TutorialStep> stepInPlay{
        {"3", firstGame},    {"5", secondGame},    {"5.1", upgradeButton}, {"8", finished},
        {"4", firstGame},    {"7", upgradeButton}, {"0", moveHint},        {"5.5", moveHint},
        {"\"8\"", moveHint}, {"[3]", moveHint},
    };
    for (const auto& [saved, expected] : stepInPlay) {
        restartAt(saved);
        enterPlay();
        EXPECT_EQ(manager().step(), expected) << saved;
    }
}

} // namespace
} // namespace game
