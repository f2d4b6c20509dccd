/*
 * Loads the in-game tutorial sheet and builds the hand's still and tapping sequences from the
 * frames found in it.
 */
#include "game/Sprites/SpriteTutorial.h"

#include "game/Constants.h"
#include "game/Sheets.h"
#include "zqlibrary/media/Images.h"

namespace game {
namespace {

std::vector<engine::SpriteSequence> handSequences(const zq::SheetInfo& info) {
    const std::vector<int> tap = frameIndexesFromImageSheetByFormat(info, "mao1-%d", 1, 3);
    // Idle shows the first frame of the tap, so the hand does not jump when the loop starts.
    return {{.name = SpriteTutorial::kIdle, .frames = {tap.front()}},
            {.name = SpriteTutorial::kLoop, .frames = tap, .time = 500ms}};
}

} // namespace

// Delegates so that a single loaded sheet supplies both the image and the frame information.
SpriteTutorial::SpriteTutorial(zq::Images& images)
    : SpriteTutorial(images.display(), images.newImageSheet(kInGameTutorialSheet.imageSheet(),
                                                            kInGameTutorialSheet.sheetInfo())) {}

SpriteTutorial::SpriteTutorial(engine::Display& display, const zq::LoadedSheet& sheet)
    : Sprite(display, sheet.imageSheet, handSequences(sheet.sheetInfo)) {}

} // namespace game
