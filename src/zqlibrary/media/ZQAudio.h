#pragma once

#include "engine/audio/Audio.h"
#include "engine/runtime/Callback.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/media/ZQAudioConfig.h"

#include <set>
#include <string_view>

namespace zq {

class ZQSettingsFile;
struct ZQDevices;

inline constexpr std::string_view kZQBgmEnabled = "kZQBgmEnabled";
inline constexpr std::string_view kZQSfxEnabled = "kZQSfxEnabled";

struct PlaySoundOptions {
    double volume = 1; ///< also the most that setSoundVolume can give this play
    double pitch = 1;
    engine::Callback<void(const engine::SoundCompletion&)> onComplete; ///< written {owner, function}
};

struct Playback {
    int channel = 0; ///< 0: it could not be played
    std::uint64_t source = 0;
};

/// Plays the configured sounds by title, so that callers know neither files nor channels. Titles form groups
/// that are loaded, paused, stopped and muted together; music and effects each have a saved switch.
///
/// An operation that gives a count gives the number of plays that it affected at once. With `dispose`, a
/// stopped title is unloaded too.
class ZQAudio {
public:
    /// A missing configuration is an error. Nothing is loaded yet.
    ZQAudio(Runtime& runtime, engine::Audio& audio, ZQSettingsFile& settings, const ZQDevices& platform,
            const std::optional<ZQAudioConfig>& config);

    /// Null when the title was loaded already, or cannot be.
    engine::SoundHandle loadSound(std::string_view title);
    bool soundIsLoaded(std::string_view title) const { return loaded_.contains(title); }

    /// Nothing for a title that is unknown, muted, switched off or played the older Android way.
    std::optional<Playback> playSound(std::string_view title, const PlaySoundOptions& options = {});
    /// The list moves on even when its title is then not played.
    std::optional<Playback> playSound(const SoundTitleList& list, const PlaySoundOptions& options = {});

    int stopSound(std::string_view title, bool dispose = false);
    /// From now on the fading plays are no longer the title's, and it stays loaded for them.
    void stopWithFadeOut(std::string_view title, Millis time, bool dispose = false);
    void pauseSound(std::string_view title) { pauseChannels(channelsOf(title)); }
    void resumeSound(std::string_view title) { resumeChannels(channelsOf(title)); }
    void setSoundVolume(std::string_view title, double volume);

    void loadSoundGroup(std::string_view group);
    void pauseGroup(std::string_view group);
    void resumeGroup(std::string_view group);
    void stopGroup(std::string_view group, bool dispose = false);
    void muteGroup(std::string_view group, bool keepPlaying = false);
    void unmuteGroup(std::string_view group) { mutedGroups.erase(std::string(group)); }

    int stopBgm(bool dispose = false) { return stopLoaded(true, dispose); }
    int stopSfx(bool dispose = false) { return stopLoaded(false, dispose); }
    int stopAll(bool dispose = false) { return stopBgm(dispose) + stopSfx(dispose); }

    int stopChannels(const std::vector<int>& channels);
    int pauseChannels(const std::vector<int>& channels);
    int resumeChannels(const std::vector<int>& channels);

    /// Read the switch from the settings again. It is off when another program was playing at the start.
    bool initEnableBgm() { return isEnabled = readSwitch(kZQBgmEnabled); }
    bool initEnableSfx() { return isSfxEnabled = readSwitch(kZQSfxEnabled); }
    bool getEnableBgm() const { return isEnabled; }
    bool getEnableSfx() const { return isSfxEnabled; }
    /// Switching off stops what plays; switching on starts nothing. `force` saves an unchanged value too.
    void setEnableBgm(bool on, bool force = false);
    void setEnableSfx(bool on, bool force = false);

    std::set<std::string, std::less<>> mutedGroups;
    bool isEnabled = true; ///< the music switch
    bool isSfxEnabled = true;

private:
    struct TitledPlay {
        std::string title;
        std::uint64_t source;
    };

    const SoundEntry* entryOf(std::string_view title) const;
    std::vector<std::string> titlesOf(std::string_view group) const;
    std::vector<int> channelsOf(std::string_view title) const;
    const std::string& choose(const SoundTitleList& list);
    bool isAudible(const SoundEntry& entry) const;
    Playback playOnChannel(std::string_view title, const SoundEntry& entry, const PlaySoundOptions& options);
    engine::SoundHandle loadedSound(std::string_view title) const;
    int stopLoaded(bool isBackground, bool dispose);
    bool readSwitch(std::string_view key) const;

    bool isLegacy(const SoundEntry& entry) const;
    void playLegacy(std::string_view title, const SoundEntry& entry, double volume);
    void stopLegacy(const SoundEntry& entry);

    Runtime& runtime_;
    engine::Audio& audio_;
    ZQSettingsFile& settings_;
    ZQAudioConfig config_;
    bool isAndroid_;
    bool wasOtherAudioPlaying_ = false;
    std::map<std::string, engine::SoundHandle, std::less<>> loaded_;
    std::map<int, TitledPlay> plays_;           ///< the last one started on each channel
    std::map<SoundTitleList, int> lastChoices_; ///< from 1
    Owner life_;
};

} // namespace zq
