/*
 * Moves the three totals between memory and one object in the settings file, checking each number
 * on reading so that a damaged entry cannot bring in a negative or huge total.
 */
#include "game/Screens/ScreenGame/GameData.h"

#include "game/Constants.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

/// Far beyond any real total, and far enough from overflow for adding to be safe.
constexpr std::int64_t kLargestTotal = std::int64_t{1} << 53;

std::int64_t totalOf(const zq::Json& saved, std::string_view key) {
    const auto total = engine::jsonField<std::int64_t>(saved, key).value_or(0);
    return total >= 0 && total <= kLargestTotal ? total : 0;
}

} // namespace

GameData GameData::read(zq::ZQSettingsFile& settings) {
    const zq::Json* const saved = settings.readObject(kGameData);
    if (!saved)
        return {};
    return {totalOf(*saved, "totalPokes"), totalOf(*saved, "totalSpawns"), totalOf(*saved, "totalPlays")};
}

void GameData::write(zq::ZQSettingsFile& settings) const {
    const zq::Json* const saved = settings.readObject(kGameData);
    // Starting from the saved object keeps any other fields it holds; only the three totals are
    // replaced.
    zq::Json data = saved ? *saved : zq::Json::object();
    data["totalPokes"] = totalPokes;
    data["totalSpawns"] = totalSpawns;
    data["totalPlays"] = totalPlays;
    settings.write(kGameData, data);
}

} // namespace game
