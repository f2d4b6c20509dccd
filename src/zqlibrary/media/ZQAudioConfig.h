#pragma once

#include "engine/runtime/Time.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zq {

/// Android's older ways to play an effect: loaded ahead and never stopped, or by the one shared player.
enum class MediaAPIType { sfx, sound };

struct SoundEntry {
    std::string file; ///< in the resource directory
    std::vector<std::string> groups;
    bool isBackground = false;              ///< music: streamed, and under the music switch
    int loops = 0;                          ///< repetitions after the first time; -1 is for ever
    std::optional<engine::Millis> duration; ///< the longest that it plays
    engine::Millis fadein{0};
    std::optional<engine::Millis> fadeout;    ///< stopping fades it out
    std::vector<int> channel;                 ///< tried in order; none: any free one
    std::optional<MediaAPIType> mediaAPIType; ///< heeded for effects on Android
};

struct ZQAudioConfig {
    std::map<std::string, SoundEntry, std::less<>> sounds; ///< by title
    bool disableMixMode = false;                           ///< on iOS, take the speaker from other programs
};

/// Titles of which each play takes one. The sound manager remembers the last choice, so a list can be
/// constant.
struct SoundTitleList {
    enum class Mode { random, sequentialLoop };

    std::vector<std::string> titles;
    Mode mode = Mode::random; ///< random never takes a title twice in a row

    auto operator<=>(const SoundTitleList&) const = default; // NOLINT(modernize-use-nullptr): no pointer here
};

} // namespace zq
