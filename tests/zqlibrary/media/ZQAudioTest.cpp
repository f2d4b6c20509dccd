/*
 * Checks sound playback against a table of sounds set up by the fixture: loading, groups,
 * channels, fading, volume, the two on/off switches and the differences between devices. The tests
 * play titles through the library, let time pass, and then look at the busy channels, the console,
 * the trace or the measured loudness. The table and the device are set before the library's audio
 * part is first asked for, and a restart is used where a changed configuration or a saved switch
 * has to be seen.
 */
#include "zqlibrary/media/ZQAudio.h"

#include "support/Ear.h"
#include "support/LibraryRig.h"
#include "zqlibrary/ZQLibraryConfig.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kEffect = "assets/Sounds/snd_ingame_fizo_inflate.mp3";
constexpr const char* kMusic = "assets/Sounds/bg_ingame_underwater_loop.mp3";

class ZQAudioTest : public testing::Test, public support::LibraryRig {
protected:
    explicit ZQAudioTest(std::string device = "desktop") : LibraryRig({.device = std::move(device)}) {
        sounds = {{"music", {.file = kMusic, .groups = {"all"}, .isBackground = true, .loops = -1}},
                  {"effect", {.file = kEffect, .groups = {"all", "moves"}}},
                  {"fading", {.file = kEffect, .groups = {"all"}, .loops = -1, .fadeout = 500ms}},
                  {"placed", {.file = kEffect, .groups = {"all"}, .channel = {3, 4}}},
                  {"event", {.file = kEffect, .mediaAPIType = MediaAPIType::sfx}},
                  {"player", {.file = kEffect, .mediaAPIType = MediaAPIType::sound}}};
    }

    ZQAudio& audio() { return library().audio; }

    std::vector<int> busyChannels() {
        std::vector<int> channels;
        // Channels count from 1; a play that got no channel reports 0 instead.
        for (int channel = 1; channel <= engine::kChannelCount; ++channel) {
            if (engine().audio.isActive(channel))
                channels.push_back(channel);
        }
        return channels;
    }

    /// Plays from a list of unknown titles, whose warning tells the choice.
    char chooseFrom(const SoundTitleList& list) {
        audio().playSound(list);
        // The warning ends in the quoted title and an exclamation mark, so the third character
        // from the end is the title. That holds for one-letter titles, and while the warning is
        // the latest console line.
        return console.back().end()[-3];
    }

    // Refers into config().audio, so it must not be used once that has been reset.
    decltype(ZQAudioConfig::sounds)& sounds = config().audio->sounds;
};

TEST_F(ZQAudioTest, LoadsByGroupOrWithAWarningAtThePlay) {
    audio().loadSoundGroup("moves");
    EXPECT_TRUE(audio().soundIsLoaded("effect"));
    EXPECT_FALSE(audio().loadSound("effect"));
    console.clear();

    EXPECT_EQ(audio().playSound("effect")->channel, 1);
    EXPECT_EQ(audio().playSound("music")->channel, 2);
    EXPECT_FALSE(audio().playSound("nothing"));
    EXPECT_THAT(
        console,
        ElementsAre(
            "WARNING : ZQAudio : playSound - playing sound was not loaded (will load sound title: 'music')!",
            "WARNING : ZQAudio : playSound - sound not found for title 'nothing'!"));
    EXPECT_THAT(traced("sound"), ElementsAre("snd_ingame_fizo_inflate.mp3", "bg_ingame_underwater_loop.mp3"));

    audio().playSound("effect");
    // Three plays are running, effect twice and music once. The argument also unloads the sounds,
    // as the next check shows.
    EXPECT_EQ(audio().stopAll(true), 3);
    EXPECT_FALSE(audio().soundIsLoaded("music"));
}

TEST_F(ZQAudioTest, MistakesInTheTableStopTheProgramButALostFileDoesNot) {
    sounds["fileless"] = {};
    sounds["lost"] = {.file = "lost.mp3"};
    const auto stopsWith = [](const char* text) {
        return testing::ThrowsMessage<engine::Error>(testing::StrEq(text));
    };
    EXPECT_THAT([&] { audio().loadSound("nothing"); },
                stopsWith("ERROR : ZQAudio : loadSound - soundInfo is not a table!"));
    EXPECT_THAT([&] { audio().loadSound("fileless"); },
                stopsWith("ERROR : ZQAudio : loadSound - sound.file not found!"));
    EXPECT_EQ(audio().playSound("lost")->channel, 0);

    config().audio.reset();
    restart();
    EXPECT_THAT([&] { audio(); }, stopsWith("ERROR : ZQAudio - configZQAudio not found!"));
}

TEST_F(ZQAudioTest, ListsTakeTurnsOrNeverRepeatATitle) {
    const SoundTitleList inTurn{{"a", "b", "c"}, SoundTitleList::Mode::sequentialLoop};
    const SoundTitleList atRandom{{"a", "b", "c"}};
    std::string turns;
    std::map<std::string, int> successions;
    char previous = chooseFrom(atRandom);
    // Without repeats, three titles allow six ordered pairs, so 600 choices give about 100 of
    // each. The same two lists are passed throughout, because a turn or a repeat is judged against
    // the choice before.
    for (int i = 0; i < 600; ++i) {
        turns += chooseFrom(inTurn);
        const char choice = chooseFrom(atRandom);
        // Items in braces are evaluated from left to right, so the old choice is taken out before
        // the new one is added, making a key such as ab.
        ++successions[{std::exchange(previous, choice), choice}];
    }
    EXPECT_THAT(turns, testing::StartsWith("abcabca"));
    EXPECT_EQ(successions.size(), 6u);
    for (const char* pair : {"ab", "ac", "ba", "bc", "ca", "cb"})
        EXPECT_NEAR(successions[pair], 100, 35) << pair;
}

TEST_F(ZQAudioTest, TriesItsChannelsInOrder) {
    for (const int channel : {3, 4, 0})
        EXPECT_EQ(audio().playSound("placed")->channel, channel);
    EXPECT_TRUE(printed("WARNING : ZQAudio : playSound - could not play"));
}

TEST_F(ZQAudioTest, ALoopOfCompletionsFollowsItsGroup) {
    std::vector<bool> ends;
    std::function<void()> play = [&] {
        // A play that ended by itself starts the next, while a stopped one reports completed as
        // false and so ends the chain. A pitch of 4 shortens each round, letting several fit into
        // the 2s wait.
        audio().playSound("effect", {.pitch = 4, .onComplete = {*this, [&](const auto& end) {
                                                                    ends.push_back(end.completed);
                                                                    if (end.completed)
                                                                        play();
                                                                }}});
    };
    play();
    audio().pauseGroup("moves");
    wait(5s);
    EXPECT_THAT(ends, IsEmpty());

    audio().resumeGroup("moves");
    wait(2s);
    EXPECT_GT(ends.size(), 3u);
    ends.clear();
    audio().stopGroup("moves");
    wait(2s);
    EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(ZQAudioTest, AMutedGroupStartsNothingAndStopsUnlessToldOtherwise) {
    audio().playSound("effect");
    // With true, the running effect on channel 1 is left alone and just new plays of the group are
    // refused; without it, as below, the group is stopped too. music is outside the group and
    // takes channel 2.
    audio().muteGroup("moves", true);
    EXPECT_FALSE(audio().playSound("effect"));
    EXPECT_TRUE(audio().playSound("music"));
    EXPECT_THAT(busyChannels(), ElementsAre(1, 2));

    audio().muteGroup("moves");
    audio().unmuteGroup("moves");
    EXPECT_THAT(busyChannels(), ElementsAre(2));
    EXPECT_TRUE(audio().playSound("effect"));
}

TEST_F(ZQAudioTest, AFadingOrEndedPlayIsNoLongerTheTitles) {
    audio().playSound("fading");
    // The play is only fading, so nothing counts as stopped and the sound stays loaded despite the
    // request to unload. The title has let go of it: the pause below does not reach it, and the
    // fade ends at 500ms.
    EXPECT_EQ(audio().stopSound("fading", true), 0);
    EXPECT_TRUE(audio().soundIsLoaded("fading"));
    audio().pauseSound("fading");
    wait(450ms);
    EXPECT_THAT(busyChannels(), ElementsAre(1));
    wait(50ms);
    EXPECT_THAT(busyChannels(), IsEmpty());

    audio().playSound("effect");
    wait(5s);
    // Played past the library, this sound takes the channel that effect had. Stopping the title
    // must not touch it.
    engine().audio.play(engine().audio.loadSound(kEffect));
    EXPECT_EQ(audio().stopSound("effect"), 0);
    EXPECT_THAT(busyChannels(), ElementsAre(1));
}

TEST_F(ZQAudioTest, APlaysVolumeCanBeLoweredButNotRaised) {
    support::Ear ear(*this);
    const auto loudness = [&](double atStart, double later) {
        audio().playSound("effect", {.volume = atStart});
        audio().setSoundVolume("effect", later);
        const double peak = ear.peak(180);
        audio().stopAll();
        return peak;
    };
    // Dividing by the full peak takes out the recording's own loudness. The lower of the two
    // volumes counts: 0.5 then 0.25 gives 0.25, not the product 0.125.
    const double full = loudness(1, 1);
    EXPECT_NEAR(loudness(0.5, 1) / full, 0.5, 0.02);
    EXPECT_NEAR(loudness(0.5, 0.25) / full, 0.25, 0.02);
}

TEST_F(ZQAudioTest, EachSwitchStopsItsOwnKindAndIsKept) {
    audio().playSound("music");
    audio().playSound("effect");
    // Setting the value it already has writes nothing; the second argument, used below, forces the
    // write.
    audio().setEnableBgm(true);
    audio().setEnableSfx(false);
    EXPECT_FALSE(audio().playSound("effect"));
    EXPECT_THAT(busyChannels(), ElementsAre(1));
    EXPECT_FALSE(readJson("ZQSettingsFile.json").contains("kZQBgmEnabled"));
    audio().setEnableBgm(true, true);
    EXPECT_EQ(readJson("ZQSettingsFile.json")["kZQBgmEnabled"], true);

    // The switch has to be on disk already, as a crash leaves no later chance to save it.
    restart(Ending::crash);
    EXPECT_FALSE(audio().getEnableSfx());
    EXPECT_TRUE(audio().playSound("music"));
    audio().setEnableBgm(false);
    EXPECT_FALSE(audio().playSound("music"));
    // Switching back on allows new plays but does not bring the stopped music back.
    audio().setEnableBgm(true);
    EXPECT_THAT(busyChannels(), IsEmpty());
}

struct ZQAudioOnIOSTest : ZQAudioTest {
    ZQAudioOnIOSTest() : ZQAudioTest("iphone") {}
};

TEST_F(ZQAudioOnIOSTest, YieldsToOtherAudioForTheRunUnlessItDoesNotMix) {
    // Has to be set before audio() is first called in a run, and so it is set again after the
    // restart below.
    engine().audio.isOtherAudioPlaying = true;
    EXPECT_FALSE(audio().getEnableBgm() || audio().getEnableSfx());
    EXPECT_EQ(engine().audio.mixMode, engine::MixMode::ambient);

    config().audio->disableMixMode = true;
    restart();
    engine().audio.isOtherAudioPlaying = true;
    EXPECT_TRUE(audio().getEnableBgm() && audio().getEnableSfx());
    EXPECT_TRUE(audio().playSound("event")) << "the older way is Android's alone";
}

struct ZQAudioOnAndroidTest : ZQAudioTest {
    ZQAudioOnAndroidTest() : ZQAudioTest("android") {}
};

TEST_F(ZQAudioOnAndroidTest, TheOlderWayPlaysBesideTheChannelsWithOnePlayerAndEventsThatCannotBeStopped) {
    support::Ear ear(*this);
    // These plays return nothing although they sound, as they take no channel.
    for (const char* title : {"event", "player", "player"})
        EXPECT_FALSE(audio().playSound(title));
    EXPECT_THAT(busyChannels(), IsEmpty());
    EXPECT_THAT(traced("sound"), testing::SizeIs(3));
    EXPECT_TRUE(printed("ZQAudio : loading sound with old media api : \tassets/"));
    EXPECT_TRUE(audio().soundIsLoaded("event"));
    EXPECT_FALSE(audio().soundIsLoaded("player"));

    const float both = ear.peak(10);
    audio().stopSound("event");
    audio().stopSound("player");
    // Both titles have been told to stop, yet the event still sounds; what has gone from the peak
    // is the player's share.
    const float event = ear.peak(10);
    EXPECT_GT(event, 0.05);
    EXPECT_LT(event, both - 0.05);
}

} // namespace
} // namespace zq
