#pragma once

#include "engine/runtime/Files.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Mixer;
class Runtime;
class Voice;
struct Sound;

/// A loaded sound. It is freed when neither a handle nor a playing channel holds it any more.
using SoundHandle = std::shared_ptr<Sound>;

inline constexpr int kChannelCount = 32;
inline constexpr int kLoopForever = -1;

struct PlayOptions {
    int channel = 0;                ///< from 1; 0 takes the lowest free one
    int loops = 0;                  ///< repetitions after the first time, or kLoopForever
    std::optional<Millis> duration; ///< the play is complete after this time at the latest
    Millis fadeIn{0};
    double volume = 1;    ///< 0 to 1
    double maxVolume = 1; ///< caps `volume`, also when that is set later
    double pitch = 1;     ///< 2 is an octave up and twice as fast
};

struct SoundCompletion {
    int channel;
    bool completed; ///< false: it was stopped or faded out
};

enum class AudioOutput { none, device };
enum class MixMode { solo, ambient };

/// Plays sounds on channels that count from 1.
///
/// How far a play has got, its fades and its end all follow the steps' clock, so a run is the same whether or
/// not anyone hears it, and a run that nobody hears decodes and mixes nothing. Each play starts at the
/// sound's beginning and is traced as kind "sound", named by the file without its folder.
class Audio {
public:
    using Completion = std::function<void(const SoundCompletion&)>;
    /// Takes one step's worth of the mix: stereo, interleaved, kSampleRate frames a second.
    using Listener = std::function<void(std::span<const float> samples)>;
    static constexpr int kSampleRate = 44100;

    /// When the device cannot be opened it warns once and goes on in silence.
    Audio(Runtime& runtime, AudioOutput output);
    ~Audio();

    /// An effect is decoded whole, a stream while it plays. Both give null, after a warning, for a file that
    /// is missing or holds no sound.
    SoundHandle loadSound(std::string_view name, Directory directory = Directory::resource);
    SoundHandle loadStream(std::string_view name, Directory directory = Directory::resource);

    /// The channel that plays the sound, or 0 when the one asked for, or every one, is busy.
    int play(const SoundHandle& sound, const PlayOptions& options = {});
    /// `onComplete` runs once, at the start of a step, however the play ends.
    int play(const SoundHandle& sound, const PlayOptions& options, const Owner& owner, Completion onComplete);

    /// These say whether there was a play on the channel for them to act on.
    bool stop(int channel);
    bool pause(int channel);
    bool resume(int channel);
    /// The channel stays busy until the fade is over. A paused play is silent already, and stops at once.
    bool fadeOut(int channel, Millis time);
    bool setVolume(int channel, double volume);

    /// Android's older player, which plays apart from the channels and their limit. Each call plays an event
    /// sound once more, to its end. The sound player plays one file at a time, at a volume of its own.
    /// Neither pauses or tells when it ends, and the master volume is the channels' alone.
    void playEventSound(const SoundHandle& sound);
    /// Ends the file that the sound player was playing.
    void playMediaSound(std::string_view name, Directory directory = Directory::resource);
    void setMediaSoundVolume(double volume);
    void stopMediaSound();

    /// Tells the plays of a run apart. 0 while the channel is free.
    std::uint64_t sourceOn(int channel) const;
    bool isActive(int channel) const { return sourceOn(channel) != 0; }

    /// Moves every play on by one step and calls the completions of those that have ended.
    void step();
    /// Holds everything that sounds where it is, or lets it go on.
    void setSuspended(bool isSuspended);

    /// Sends the plays that start from now on to `listener` in place of a device, mixed step by step and the
    /// same in every run.
    void listen(Listener listener);

    double masterVolume = 1;
    /// How the program shares the speaker. A desktop always mixes programs, whatever this says.
    MixMode mixMode = MixMode::solo;
    /// Set by a host that can tell.
    bool isOtherAudioPlaying = false;

private:
    struct Play;

    SoundHandle load(std::string_view name, Directory directory, bool isStream);
    std::unique_ptr<Play> start(const SoundHandle& sound, const PlayOptions& options);
    Play* playOn(int channel) const;
    int freeChannel(int wanted) const;
    void feedVoices();
    /// Moves the older player's plays on and lets go of those that have ended.
    void stepApart();
    void finish(int channel);

    Runtime& runtime_;
    std::shared_ptr<Mixer> mixer_; ///< null while nobody hears
    Listener listener_;
    std::vector<std::unique_ptr<Play>> channels_;
    std::vector<std::unique_ptr<Play>> eventSounds_;
    std::unique_ptr<Play> mediaSound_;
    double mediaSoundVolume_ = 1;
    /// The device runs a little behind the steps, so a complete play's voice is left to ring out.
    std::vector<std::unique_ptr<Voice>> ringingOut_;
    std::uint64_t playCount_ = 0;
    Owner life_;
};

} // namespace engine
