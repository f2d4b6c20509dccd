/*
 * Runs the engine step by step and checks sounds by the completions they report and by the samples
 * that come out. The fixture writes a stereo tone file, loads it as an effect and as a stream, and
 * has play() note in `ends` how the effect ended. Half a second of tone lasts 30 steps, so
 * durations are checked as counts of steps. Levels are fractions of kToneAmplitude, and measuring
 * them through an Ear moves the play on too.
 */
#include "engine/audio/Voice.h"
#include "support/Ear.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kToneFrames = Audio::kSampleRate / 2;
constexpr double kToneAmplitude = 0.4;

/// 300 Hz, so that half a second holds whole waves.
double toneAt(std::size_t frame) {
    // The cosine begins on a crest, so a recording can be lined up with it from any crest.
    return kToneAmplitude * std::cos(2 * std::numbers::pi * 300 * frame / Audio::kSampleRate);
}

void writeTone(const std::filesystem::path& path) {
    std::vector<double> samples;
    for (int frame = 0; frame < kToneFrames; ++frame)
        samples.insert(samples.end(), 2, toneAt(frame));
    std::filesystem::create_directories(path.parent_path());
    SF_INFO info{.samplerate = Audio::kSampleRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_writef_double(file, samples.data(), kToneFrames);
    sf_close(file);
}

struct AudioTest : testing::Test {
    AudioTest() {
        writeTone(rig.dataDirectory() / "sounds/tone.wav");
        effect = audio.loadSound("sounds/tone.wav", Directory::documents);
        stream = audio.loadStream("sounds/tone.wav", Directory::documents);
    }

    int play(const PlayOptions& options = {}) {
        return audio.play(effect, options, rig, [this](const auto& end) { ends.push_back(end.completed); });
    }

    // Drops earlier ends, then counts the step in which the next one arrives; the limit of 1000
    // stops the wait if none comes.
    int stepsUntilAnEnd() {
        ends.clear();
        int steps = 0;
        for (; ends.empty() && steps < 1000; ++steps)
            rig.step();
        return steps;
    }

    // `audio` refers into `rig`, so `rig` must stay declared before it.
    support::Rig rig;
    Audio& audio = rig.engine().audio;
    SoundHandle effect, stream;
    std::vector<bool> ends;
};

TEST_F(AudioTest, APlayEndsInTheSameStepHeardOrNot) {
    // `loops` counts the repeats after the first pass: 2 makes 3 * 30 = 90 steps. Pitch 2 halves
    // 30 to 15, and the duration cuts the endless loop after 2 s, or 120 steps.
    const std::pair<PlayOptions, int> cases[] = {
        {{}, 30}, {{.loops = 2}, 90}, {{.pitch = 2}, 15}, {{.loops = kLoopForever, .duration = 2s}, 120}};
    std::optional<support::Ear> ear;
    for (const bool isHeard : {false, true}) {
        if (isHeard)
            ear.emplace(rig);
        for (const auto& [options, steps] : cases) {
            play(options);
            EXPECT_EQ(stepsUntilAnEnd(), steps);
            EXPECT_THAT(ends, ElementsAre(true));
        }
    }
    EXPECT_EQ(rig.traced("sound"), std::vector<std::string>(8, "tone.wav"));
}

TEST_F(AudioTest, TakesTheLowestFreeChannelOrOnlyTheOneAskedFor) {
    EXPECT_EQ(play({.channel = 2}), 2);
    EXPECT_EQ(play({.channel = 2}), 0);
    EXPECT_EQ(play({.channel = kChannelCount + 1}), 0);
    EXPECT_EQ(play(), 1);
    for (int channel = 3; channel <= kChannelCount; ++channel)
        EXPECT_EQ(play(), channel);
    EXPECT_EQ(play(), 0);

    EXPECT_TRUE(audio.stop(7));
    EXPECT_FALSE(audio.stop(7));
    EXPECT_EQ(play(), 7);
    // stop() frees the channel at once, but the stopped play hears of it only in the next step.
    EXPECT_THAT(ends, IsEmpty());
    rig.step();
    EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(AudioTest, APlayStoppedByAnothersCompletionHearsThatItWasStopped) {
    // This play gets channel 1 and the next one channel 2. Both are due in step 30, where the
    // first completion stops the second play before its own end is reported.
    audio.play(effect, {}, rig, [&](const SoundCompletion&) { audio.stop(2); });
    play();
    rig.step(40);
    EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(AudioTest, EffectsAndStreamsLoopWithoutAGapAndThenFallSilent) {
    constexpr int kPasses = 20;
    support::Ear ear(rig);
    for (const SoundHandle& sound : {effect, stream}) {
        audio.play(sound, {.loops = kPasses - 1});
        const auto heard = ear.record(30 * kPasses);
        // The limiter delays the mix a little; the tone's waves are 147 frames long.
        const auto crest = std::max_element(heard.begin() + 1000, heard.begin() + 1147);
        // From the crest on, the recording must follow the cosine across the joins of all passes.
        // A gap of one frame would already shift it by 1/147 of a wave, an error of up to 0.017.
        double worst = 0;
        for (auto sample = crest; sample != heard.end(); ++sample)
            worst = std::max(worst, std::abs(*sample - toneAt(sample - crest)));
        EXPECT_LT(worst, 0.01);
        EXPECT_NEAR(ear.peak(5), 0, 1e-4);
    }
}

TEST_F(AudioTest, VolumesMultiplyAndFadesRunEvenly) {
    support::Ear ear(rig);
    const int channel = play({.loops = kLoopForever, .fadeIn = 1s, .maxVolume = 0.5});
    rig.step(29);
    EXPECT_NEAR(ear.peak(), kToneAmplitude * 0.25, 0.01);
    rig.step(30);
    EXPECT_NEAR(ear.peak(), kToneAmplitude * 0.5, 0.01);

    // The new volume replaces the 0.5 from the start: 0.4 * 0.5 = 0.2.
    audio.setVolume(channel, 0.4);
    audio.masterVolume = 0.5;
    EXPECT_NEAR(ear.peak(), kToneAmplitude * 0.2, 0.005);

    audio.fadeOut(channel, 1s);
    rig.step(29);
    EXPECT_NEAR(ear.peak(), kToneAmplitude * 0.1, 0.005);
    // 29 steps, 2 inside peak() and these 29 make the full second. A fade that runs out counts as
    // stopped, not completed.
    EXPECT_EQ(stepsUntilAnEnd(), 29);
    EXPECT_THAT(ends, ElementsAre(false));
    EXPECT_NEAR(ear.peak(), 0, 1e-4);
}

TEST_F(AudioTest, PitchChangesWhatIsHeard) {
    support::Ear ear(rig);
    play({.pitch = 2});
    const auto heard = ear.record(12);
    // Counting falls through -0.1 leaves out ripples around zero. Twelve steps are 0.2 s, which at
    // 600 Hz holds 120 waves.
    int waves = 0;
    for (std::size_t i = 1; i < heard.size(); ++i)
        waves += heard[i - 1] > -0.1f && heard[i] <= -0.1f;
    EXPECT_NEAR(waves, 120, 2);
}

TEST_F(AudioTest, PauseAndSuspensionHoldAPlayWhereItIs) {
    support::Ear ear(rig);
    const int channel = play();
    rig.step(10);
    audio.pause(channel);
    EXPECT_NEAR(ear.peak(100), 0, 1e-4);
    audio.resume(channel);

    rig.engine().suspend();
    EXPECT_THAT(ear.record(100), IsEmpty());
    rig.engine().resume();

    rig.step(17);
    EXPECT_NEAR(ear.peak(), kToneAmplitude, 0.01);
    // 10 steps before the pause, 17 after it, 2 inside peak() and this one make the tone's 30, so
    // neither halt used up any of it.
    EXPECT_EQ(stepsUntilAnEnd(), 1);
}

TEST_F(AudioTest, TheOlderPlayerPlaysApartFromTheChannelsAndTheirVolume) {
    support::Ear ear(rig);
    audio.masterVolume = 0;
    for (int channel = 1; channel <= kChannelCount; ++channel)
        play({.loops = kLoopForever});
    audio.setMediaSoundVolume(0.25);
    audio.playMediaSound("sounds/tone.wav", Directory::documents);
    audio.playMediaSound("sounds/tone.wav", Directory::documents);
    EXPECT_NEAR(ear.peak(), kToneAmplitude * 0.25, 0.01) << "one file at a time";

    audio.playEventSound(effect);
    // A step holds five whole waves, so tones begun in different steps still meet crest on crest
    // and their levels add up.
    EXPECT_NEAR(ear.peak(), kToneAmplitude * 1.25, 0.01);
    audio.stopMediaSound();
    EXPECT_NEAR(ear.peak(), kToneAmplitude, 0.01);
    ear.record(30);
    EXPECT_NEAR(ear.peak(5), 0, 1e-4) << "the event sound has played once";
    EXPECT_EQ(audio.play(effect), 0);
    EXPECT_THAT(ends, IsEmpty());
}

TEST_F(AudioTest, MusicOutlastsASlowFrameAndRecoversFromAStall) {
    const auto mixer = Mixer::openLoopback(Audio::kSampleRate);
    const auto soundsAfter = [&](int seconds) {
        std::vector<float> samples(2 * Audio::kSampleRate * seconds);
        mixer->render(samples);
        // 600 samples are 300 stereo frames, about two waves, so a tone that still plays has a
        // crest among them.
        return *std::max_element(samples.end() - 600, samples.end()) > 0.3;
    };
    Voice voice(mixer, *stream, kLoopForever, 1);
    voice.keepPlaying();
    // One keepPlaying() queues more than three seconds of sound but less than six, so the second
    // render ends in silence until the next call.
    EXPECT_TRUE(soundsAfter(3));
    EXPECT_FALSE(soundsAfter(3));
    voice.keepPlaying();
    EXPECT_TRUE(soundsAfter(1));
}

TEST_F(AudioTest, AFileThatIsNoSoundWarnsAndPlaysNothing) {
    rig.writeDocument("noise.mp3", "not a sound");
    for (const char* name : {"noise.mp3", "missing.mp3", "../outside.mp3"}) {
        EXPECT_EQ(audio.play(audio.loadSound(name, Directory::documents)), 0);
        EXPECT_TRUE(rig.printed(name));
    }
}

} // namespace
} // namespace engine
