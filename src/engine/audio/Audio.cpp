/*
 * Keeps plays and times them by counted steps, with or without a mixer. start() gives a play a
 * Voice only if there is a mixer. step() feeds the voices, moves the clocks on, then ends what is
 * over. Event sounds and the media sound use the same Play as the channels, but have no completion
 * and no pause. The voice of a play that ran to its end moves to ringingOut_ and is fed there
 * until it is spent.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Voice.h"
#include "engine/runtime/Runtime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

namespace engine {
namespace {

constexpr double kLowestPitch = 0.01;
constexpr Millis kNever{std::numeric_limits<double>::infinity()};

} // namespace

/// A sound on a channel. Its times count the steps in which it was not paused.
struct Audio::Play {
    // A fade-out starts from the envelope reached so far, so one that begins halfway through a
    // fade-in starts at 0.5 and does not jump to full volume.
    struct Fade {
        Millis start;
        Millis time;
        double from;
    };

    SoundHandle sound;
    PlayOptions options;
    // Counted from 1, so that sourceOn() can return 0 for a free channel.
    std::uint64_t source;
    Callback<void(const SoundCompletion&)> onComplete;
    std::unique_ptr<Voice> voice;
    Millis elapsed{0};
    bool isPaused = false;
    std::optional<Fade> fadeOut;

    // Summed steps can land a hair short of the time; without the tolerance the play would end one
    // step late.
    bool hasReached(Millis time) const { return elapsed >= time - kTimeTolerance; }
    bool hasRunOut() const {
        // A sound of 2 s with one repetition at pitch 2 runs out after 2 * (1 + 1) / 2 = 2 s. With
        // negative loops it never does.
        return options.loops >= 0 && hasReached(sound->length * (options.loops + 1.0) / options.pitch);
    }
    bool isOver() const {
        return hasRunOut() || hasReached(options.duration.value_or(kNever)) ||
               (fadeOut && hasReached(fadeOut->start + fadeOut->time));
    }

    /// What the fades leave of the volume.
    double envelope() const {
        if (fadeOut)
            return fadeOut->from * std::max(0.0, 1 - (elapsed - fadeOut->start) / fadeOut->time);
        // With no fade-in this is reached at once, so there is no division by zero.
        return hasReached(options.fadeIn) ? 1 : elapsed / options.fadeIn;
    }

    void feedVoice(double master) const {
        if (!voice || isPaused)
            return;
        // The cap comes before the master: volume 1, maxVolume 0.5 and master 0.5 give 0.25. The
        // envelope is applied after the clamp, so a fade is heard from its first step even where
        // the clamp limits the volume.
        voice->setGain(std::clamp(std::min(options.volume, options.maxVolume) * master, 0.0, 1.0) *
                       envelope());
        voice->keepPlaying();
    }
};

Audio::Audio(Runtime& runtime, AudioOutput output) : runtime_(runtime), channels_(kChannelCount) {
    if (output == AudioOutput::device && !(mixer_ = Mixer::openDevice()))
        runtime_.console.print("WARNING : Audio - no sound device was found; playing without sound");
}

Audio::~Audio() = default;

SoundHandle Audio::loadSound(std::string_view name, Directory directory) {
    return load(name, directory, false);
}

SoundHandle Audio::loadStream(std::string_view name, Directory directory) {
    return load(name, directory, true);
}

SoundHandle Audio::load(std::string_view name, Directory directory, bool isStream) {
    const auto path = runtime_.files.pathFor(name, directory).value_or("");
    const Decoder decoder(path);
    if (!decoder) {
        runtime_.console.print(fmt::format("WARNING : Audio : load - cannot read the sound '{}'", name));
        return nullptr;
    }
    auto sound =
        std::make_shared<Sound>(Sound{.path = path, .length = decoder.length(), .isStream = isStream});
    // Without a mixer the length alone is enough to time the plays, so nothing is decoded.
    if (mixer_)
        sound->decodeFor(mixer_);
    return sound;
}

int Audio::play(const SoundHandle& sound, const PlayOptions& options) {
    const int channel = freeChannel(options.channel);
    if (!sound || channel == 0)
        return 0;
    channels_[channel - 1] = start(sound, options);
    channels_[channel - 1]->feedVoice(masterVolume);
    return channel;
}

std::unique_ptr<Audio::Play> Audio::start(const SoundHandle& sound, const PlayOptions& options) {
    auto play = std::make_unique<Play>(Play{.sound = sound, .options = options, .source = ++playCount_});
    // hasRunOut() divides by the pitch, so zero and negative values are raised to 0.01. The play's
    // own copy is changed, which keeps its clock and its voice at the same speed.
    play->options.pitch = std::max(kLowestPitch, options.pitch);
    if (mixer_)
        play->voice = std::make_unique<Voice>(mixer_, *sound, options.loops, play->options.pitch);
    runtime_.trace("sound", sound->path.filename().string());
    return play;
}

int Audio::play(const SoundHandle& sound, const PlayOptions& options, const Owner& owner,
                Completion onComplete) {
    const int channel = play(sound, options);
    // If no channel was free, nothing has started and onComplete is dropped without being called.
    if (Play* started = playOn(channel))
        started->onComplete = {owner, std::move(onComplete)};
    return channel;
}

bool Audio::stop(int channel) {
    const Play* play = playOn(channel);
    if (!play)
        return false;
    // Posting keeps the completion from running inside the caller's stop(). It captures a copy, as
    // the play is destroyed right after.
    if (play->onComplete)
        runtime_.post(life_, [onComplete = play->onComplete, channel] { onComplete({channel, false}); });
    channels_[channel - 1].reset();
    return true;
}

bool Audio::pause(int channel) {
    Play* play = playOn(channel);
    if (!play || std::exchange(play->isPaused, true))
        return false;
    if (play->voice)
        play->voice->pause();
    return true;
}

bool Audio::resume(int channel) {
    Play* play = playOn(channel);
    // The voice needs no call here: the next feedVoices() no longer skips it and keeps it playing.
    return play && std::exchange(play->isPaused, false);
}

bool Audio::fadeOut(int channel, Millis time) {
    Play* play = playOn(channel);
    // A paused play's clock stands still, so its fade would never end, and a time of zero would be
    // a divisor in envelope().
    if (!play || play->isPaused || time <= 0ms)
        return stop(channel);
    play->fadeOut = Play::Fade{.start = play->elapsed, .time = time, .from = play->envelope()};
    return true;
}

bool Audio::setVolume(int channel, double volume) {
    Play* play = playOn(channel);
    if (play)
        play->options.volume = volume;
    return play != nullptr;
}

void Audio::playEventSound(const SoundHandle& sound) {
    if (!sound)
        return;
    eventSounds_.push_back(start(sound, {}));
    eventSounds_.back()->feedVoice(1);
}

void Audio::playMediaSound(std::string_view name, Directory directory) {
    // The old file ends even if the new one cannot be loaded.
    mediaSound_.reset();
    if (const SoundHandle sound = loadStream(name, directory)) {
        mediaSound_ = start(sound, {.volume = mediaSoundVolume_});
        mediaSound_->feedVoice(1);
    }
}

void Audio::setMediaSoundVolume(double volume) {
    mediaSoundVolume_ = volume;
    if (mediaSound_)
        mediaSound_->options.volume = volume;
}

void Audio::stopMediaSound() {
    mediaSound_.reset();
}

std::uint64_t Audio::sourceOn(int channel) const {
    const Play* play = playOn(channel);
    return play ? play->source : 0;
}

void Audio::step() {
    if (mixer_)
        feedVoices();
    for (const auto& play : channels_) {
        if (play && !play->isPaused)
            play->elapsed += kStepTime;
    }
    stepApart();
    // One at a time: a play that an earlier completion stops must hear that it was stopped.
    const std::uint64_t newest = playCount_;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        // A completion may start a sound on a later channel. Its source is above newest, so it is
        // left for the next step even if it is over at once, as with a duration of 0.
        if (const Play* play = playOn(channel); play && play->source <= newest && play->isOver())
            finish(channel);
    }
}

void Audio::setSuspended(bool isSuspended) {
    // A loopback mixer needs no pause, as it moves on only when feedVoices() renders it.
    if (mixer_ && !listener_)
        mixer_->setPaused(isSuspended);
}

void Audio::listen(Listener listener) {
    mixer_ = Mixer::openLoopback(kSampleRate);
    listener_ = std::move(listener);
}

Audio::Play* Audio::playOn(int channel) const {
    return channel >= 1 && channel <= kChannelCount ? channels_[channel - 1].get() : nullptr;
}

int Audio::freeChannel(int wanted) const {
    // A wanted channel outside 1 to kChannelCount matches nothing and gives 0, just like a busy
    // one.
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        if ((wanted == 0 || wanted == channel) && !playOn(channel))
            return channel;
    }
    return 0;
}

void Audio::feedVoices() {
    for (const auto& play : channels_) {
        if (play)
            play->feedVoice(masterVolume);
    }
    for (const auto& play : eventSounds_)
        play->feedVoice(1);
    if (mediaSound_)
        mediaSound_->feedVoice(1);
    for (const auto& voice : ringingOut_)
        voice->keepPlaying();
    std::erase_if(ringingOut_, [](const auto& voice) { return voice->isSpent(); });

    if (listener_) {
        // At sixty steps a second this is 44100 / 60 = 735 frames, or 1470 floats for two sides.
        std::array<float, 2 * kSampleRate / kStepsPerSecond> samples{};
        mixer_->render(samples);
        listener_(samples);
    }
}

void Audio::stepApart() {
    // This test also moves the play on, which works because erase_if applies it exactly once to
    // each element.
    const auto hasEnded = [this](std::unique_ptr<Play>& play) {
        play->elapsed += kStepTime;
        if (!play->isOver())
            return false;
        // These plays have no duration and no fade-out, so being over means that the sound has run
        // out and may ring out.
        if (play->voice)
            ringingOut_.push_back(std::move(play->voice));
        return true;
    };
    std::erase_if(eventSounds_, hasEnded);
    if (mediaSound_ && hasEnded(mediaSound_))
        mediaSound_.reset();
}

void Audio::finish(int channel) {
    // The channel is freed before the completion runs, so the completion can start the next sound
    // on it.
    const auto play = std::move(channels_[channel - 1]);
    // A play cut short by its duration or a fade does not ring out; its voice goes with it.
    if (play->voice && play->hasRunOut())
        ringingOut_.push_back(std::move(play->voice));
    // Reaching the duration counts as completed. A play with a fade-out does not, even if its
    // sound ran out first.
    play->onComplete({.channel = channel, .completed = !play->fadeOut});
}

} // namespace engine
