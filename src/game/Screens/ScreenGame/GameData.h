#pragma once

#include <cstdint>

namespace zq {
class ZQSettingsFile;
}

namespace game {

/// The totals over all finished games, which the settings file keeps.
struct GameData {
    std::int64_t totalPokes = 0;
    std::int64_t totalSpawns = 0; ///< the fish that were there at game over
    std::int64_t totalPlays = 0;

    /// A total that is missing, or is no count, starts from 0.
    static GameData read(zq::ZQSettingsFile& settings);
    void write(zq::ZQSettingsFile& settings) const;
};

} // namespace game
