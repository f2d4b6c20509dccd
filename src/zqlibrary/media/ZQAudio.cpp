/*
 * Plays, stops and groups the sounds of a configuration by title. playSound() checks the switches
 * and muted groups, loads the sound if needed, and hands it to an engine channel or, for some
 * Android effects, to the older media calls. plays_ remembers which title went to which channel
 * and source, and channelsOf() reads it back, so volume and stopping by title act on what still
 * sounds. loaded_ holds the handles separately, so disposing of a handle and stopping a channel
 * are two steps.
 */
#include "zqlibrary/media/ZQAudio.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQDevices.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace zq {
namespace {

constexpr std::string_view kAudioModule = "ZQAudio";
constexpr int kAnyChannel = 0;

int countAffected(engine::Audio& audio, bool (engine::Audio::*operation)(int),
                  const std::vector<int>& channels) {
    // Each operation tells whether it had an effect, and the true results add up to the count.
    int count = 0;
    for (const int channel : channels)
        count += (audio.*operation)(channel);
    return count;
}

} // namespace

ZQAudio::ZQAudio(Runtime& runtime, engine::Audio& audio, ZQSettingsFile& settings, const ZQDevices& platform,
                 const std::optional<ZQAudioConfig>& config)
    : runtime_(runtime), audio_(audio), settings_(settings), isAndroid_(platform.android) {
    if (!config)
        throw engine::Error("ERROR : ZQAudio - configZQAudio not found!");
    config_ = *config;
    // The flag feeds readSwitch(), so it has to be set before any switch is read.
    if (platform.ios && !config_.disableMixMode) {
        audio_.mixMode = engine::MixMode::ambient;
        wasOtherAudioPlaying_ = audio_.isOtherAudioPlaying;
    }
    initEnableBgm();
    initEnableSfx();
    audio_.masterVolume = 1;
}

engine::SoundHandle ZQAudio::loadSound(std::string_view title) {
    // Null does not have to mean failure: it is also the answer for a title that is already
    // loaded, and for a legacy entry of the `sound` type, which is played from its file and has no
    // handle.
    if (soundIsLoaded(title))
        return nullptr;
    const SoundEntry* entry = entryOf(title);
    if (!entry)
        fail(kAudioModule, "loadSound", "soundInfo is not a table!");
    if (entry->file.empty())
        fail(kAudioModule, "loadSound", "sound.file not found!");

    if (isLegacy(*entry)) {
        runtime_.console.print("ZQAudio : loading sound with old media api : \t" + entry->file);
        if (entry->mediaAPIType == MediaAPIType::sound)
            return nullptr;
    }
    // Background entries are streamed, the others loaded as sounds. A failed load leaves no entry
    // in loaded_, so a later call tries again.
    auto sound = entry->isBackground ? audio_.loadStream(entry->file) : audio_.loadSound(entry->file);
    if (sound)
        loaded_.emplace(title, sound);
    return sound;
}

std::optional<Playback> ZQAudio::playSound(std::string_view title, const PlaySoundOptions& options) {
    const SoundEntry* entry = entryOf(title);
    if (!entry)
        warn(runtime_, kAudioModule, "playSound", fmt::format("sound not found for title '{}'!", title));
    // An unknown title has warned by now, while a sound that is switched off or muted is passed
    // over silently and is not loaded either.
    if (!entry || !isAudible(*entry))
        return std::nullopt;

    if (!soundIsLoaded(title)) {
        warn(runtime_, kAudioModule, "playSound",
             fmt::format("playing sound was not loaded (will load sound title: '{}')!", title));
        loadSound(title);
    }
    // Nothing is returned for a legacy sound, even when it plays, because it has no channel to
    // report. The reverse also needs care: playOnChannel() returns a default Playback when no
    // channel took the sound, so a value alone does not prove that it plays.
    if (!isLegacy(*entry))
        return playOnChannel(title, *entry, options);
    playLegacy(title, *entry, options.volume);
    return std::nullopt;
}

std::optional<Playback> ZQAudio::playSound(const SoundTitleList& list, const PlaySoundOptions& options) {
    // The choice is made before the checks, so a list moves on even while its sounds are muted.
    return playSound(choose(list), options);
}

int ZQAudio::stopSound(std::string_view title, bool dispose) {
    const SoundEntry* entry = entryOf(title);
    if (!entry)
        return 0;
    if (isLegacy(*entry)) {
        stopLegacy(*entry);
        return 0;
    }
    // The count covers channels stopped at once. A sound with a fade-out time gives 0 although its
    // channels are fading.
    if (entry->fadeout) {
        stopWithFadeOut(title, *entry->fadeout, dispose);
        return 0;
    }
    // The order does not matter to the stop below, since channelsOf() goes by plays_ and not by
    // loaded_.
    if (dispose)
        loaded_.erase(std::string(title));
    return stopChannels(channelsOf(title));
}

void ZQAudio::stopWithFadeOut(std::string_view title, Millis time, bool dispose) {
    if (const SoundEntry* entry = entryOf(title); entry && isLegacy(*entry))
        return stopLegacy(*entry);

    const std::vector<int> channels = channelsOf(title);
    // A fading channel is forgotten at once, so later calls by title no longer find it, and a new
    // play of the same title is not mixed up with the old one. The loop runs over a copy, which
    // makes erasing from plays_ possible.
    for (const int channel : channels) {
        audio_.fadeOut(channel, time);
        plays_.erase(channel);
    }
    // While a channel is fading the handle stays in loaded_; `dispose` takes effect here when
    // nothing was playing.
    if (channels.empty() && dispose)
        loaded_.erase(std::string(title));
}

void ZQAudio::setSoundVolume(std::string_view title, double volume) {
    for (const int channel : channelsOf(title))
        audio_.setVolume(channel, volume);
}

void ZQAudio::loadSoundGroup(std::string_view group) {
    for (const std::string& title : titlesOf(group))
        loadSound(title);
}

void ZQAudio::pauseGroup(std::string_view group) {
    for (const std::string& title : titlesOf(group))
        pauseSound(title);
}

void ZQAudio::resumeGroup(std::string_view group) {
    for (const std::string& title : titlesOf(group))
        resumeSound(title);
}

void ZQAudio::stopGroup(std::string_view group, bool dispose) {
    for (const std::string& title : titlesOf(group))
        stopSound(title, dispose);
}

void ZQAudio::muteGroup(std::string_view group, bool keepPlaying) {
    // Muting itself only keeps later plays from starting, in isAudible(). Sounds that are already
    // playing have to be stopped here, unless the caller lets them run on.
    if (!keepPlaying)
        stopGroup(group);
    mutedGroups.emplace(group);
}

int ZQAudio::stopChannels(const std::vector<int>& channels) {
    return countAffected(audio_, &engine::Audio::stop, channels);
}

int ZQAudio::pauseChannels(const std::vector<int>& channels) {
    return countAffected(audio_, &engine::Audio::pause, channels);
}

int ZQAudio::resumeChannels(const std::vector<int>& channels) {
    return countAffected(audio_, &engine::Audio::resume, channels);
}

void ZQAudio::setEnableBgm(bool on, bool force) {
    // The exchange stores the new value and compares the old one. Setting true over true ends here
    // without writing the setting, unless `force` asks for it. Switching on starts no music.
    if (std::exchange(isEnabled, on) == on && !force)
        return;
    settings_.write(kZQBgmEnabled, on);
    if (!on)
        stopBgm();
}

void ZQAudio::setEnableSfx(bool on, bool force) {
    if (std::exchange(isSfxEnabled, on) == on && !force)
        return;
    settings_.write(kZQSfxEnabled, on);
    if (!on)
        stopSfx();
}

const SoundEntry* ZQAudio::entryOf(std::string_view title) const {
    const auto found = config_.sounds.find(title);
    return found == config_.sounds.end() ? nullptr : &found->second;
}

std::vector<std::string> ZQAudio::titlesOf(std::string_view group) const {
    std::vector<std::string> titles;
    for (const auto& [title, entry] : config_.sounds) {
        // A group that no entry names gives an empty list, so the group calls then do nothing.
        if (std::ranges::find(entry.groups, group) != entry.groups.end())
            titles.push_back(title);
    }
    return titles;
}

// The source tells whether the channel still plays our sound: others play through the engine directly.
std::vector<int> ZQAudio::channelsOf(std::string_view title) const {
    std::vector<int> channels;
    for (const auto& [channel, play] : plays_) {
        // Entries of finished sounds may linger in plays_; comparing the source leaves them out
        // once the channel has moved on.
        if (play.source == audio_.sourceOn(channel) && play.title == title)
            channels.push_back(channel);
    }
    return channels;
}

const std::string& ZQAudio::choose(const SoundTitleList& list) {
    const int count = static_cast<int>(list.titles.size());
    if (count == 0)
        fail(kAudioModule, "playSound", "the list of titles is empty!");

    // Choices count from 1, and a list seen for the first time starts at 0, meaning none yet.
    int& choice = lastChoices_[list];
    if (list.mode == SoundTitleList::Mode::sequentialLoop || count == 1) {
        // With three titles the choice runs 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1. A single
        // title must come this way, because there is no other to draw from below.
        choice = choice % count + 1;
    } else {
        const int previous = choice != 0 ? choice : runtime_.random.between(1, count);
        // Draws from the titles other than the previous one, so none comes twice in a row. With
        // three titles and 2 as the previous, a draw of 1 stays 1 and a draw of 2 moves past it to
        // 3. On a first call a random title stands in as the previous one.
        const int amongOthers = runtime_.random.between(1, count - 1);
        choice = previous <= amongOthers ? amongOthers + 1 : amongOthers;
    }
    return list.titles[choice - 1];
}

bool ZQAudio::isAudible(const SoundEntry& entry) const {
    // Background and effects each have their own switch, and one muted group is enough to silence
    // an entry that belongs to several.
    return (entry.isBackground ? isEnabled : isSfxEnabled) &&
           std::ranges::none_of(entry.groups,
                                [this](const auto& group) { return mutedGroups.contains(group); });
}

Playback ZQAudio::playOnChannel(std::string_view title, const SoundEntry& entry,
                                const PlaySoundOptions& options) {
    // The entry's channels are tried in order until one accepts the sound; without a list the
    // engine picks. `onComplete` is not moved into the call, since a further attempt may need it.
    for (const int wanted : entry.channel.empty() ? std::vector{kAnyChannel} : entry.channel) {
        const int channel = audio_.play(loadedSound(title),
                                        {.channel = wanted,
                                         .loops = entry.loops,
                                         .duration = entry.duration,
                                         .fadeIn = entry.fadein,
                                         .volume = options.volume,
                                         .maxVolume = options.volume,
                                         .pitch = options.pitch},
                                        life_, options.onComplete);
        if (channel != 0) {
            // The source is stored with the channel so that channelsOf() can tell when something
            // else has taken the channel over.
            plays_[channel] = {std::string(title), audio_.sourceOn(channel)};
            return {channel, audio_.sourceOn(channel)};
        }
    }
    warn(runtime_, kAudioModule, "playSound", fmt::format("could not play title '{}'!", title));
    return {};
}

engine::SoundHandle ZQAudio::loadedSound(std::string_view title) const {
    const auto found = loaded_.find(title);
    return found == loaded_.end() ? nullptr : found->second;
}

int ZQAudio::stopLoaded(bool isBackground, bool dispose) {
    int count = 0;
    // The loop runs over the configuration, which stopSound() leaves alone, so disposing of
    // handles on the way does not disturb it.
    for (const auto& [title, entry] : config_.sounds) {
        if (entry.isBackground == isBackground && soundIsLoaded(title))
            count += stopSound(title, dispose);
    }
    return count;
}

bool ZQAudio::readSwitch(std::string_view key) const {
    // A switch that was never saved counts as on. Other audio playing at the start turns the
    // result off without changing the saved setting.
    return settings_.read<bool>(key).value_or(true) && !wasOtherAudioPlaying_;
}

bool ZQAudio::isLegacy(const SoundEntry& entry) const {
    // Only effects on Android with a media type set go the older way; background entries use
    // channels everywhere.
    return isAndroid_ && !entry.isBackground && entry.mediaAPIType;
}

void ZQAudio::playLegacy(std::string_view title, const SoundEntry& entry, double volume) {
    // An event sound plays from its loaded handle and takes no volume; the other type plays
    // straight from the file, with the volume set first.
    if (entry.mediaAPIType == MediaAPIType::sfx) {
        audio_.playEventSound(loadedSound(title));
        return;
    }
    audio_.setMediaSoundVolume(volume);
    audio_.playMediaSound(entry.file);
}

void ZQAudio::stopLegacy(const SoundEntry& entry) {
    // Event sounds are left to run out. The media call names no title, so it is not limited to the
    // entry's own sound.
    if (entry.mediaAPIType == MediaAPIType::sound)
        audio_.stopMediaSound();
}

} // namespace zq
