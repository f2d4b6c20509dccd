/*
 * Looks up a coin's frames by name in the spawn sheet and builds its still, spinning and sparkling
 * sequences from them.
 */
#include "game/Sprites/SpriteCoin.h"

#include "game/Constants.h"
#include "zqlibrary/media/Images.h"

namespace game {
namespace {

std::vector<engine::SpriteSequence> coinSequences(const zq::SheetInfo& info) {
    const std::vector<int> spin = frameIndexesFromImageSheetByFormat(info, "coin_%02d", 0, 5);
    std::vector<int> sparkles = frameIndexesFromImageSheetByFormat(info, "sparkles_simplestarpop%02d", 1, 5);
    // Repeats the last frame so that the end of the burst stays visible longer. back() here and
    // front() below need at least one frame to be found.
    sparkles.push_back(sparkles.back());
    return {{.name = SpriteCoin::kIdle, .frames = {spin.front()}, .loopCount = 1},
            {.name = SpriteCoin::kLoop, .frames = spin, .time = 600ms},
            {.name = SpriteCoin::kCollect, .frames = sparkles, .time = 500ms, .loopCount = 1}};
}

} // namespace

SpriteCoin::SpriteCoin(engine::Display& display, const zq::LoadedSheet& spawnSheet)
    : Sprite(display, spawnSheet.imageSheet, coinSequences(spawnSheet.sheetInfo)) {}

} // namespace game
