/*
 * Turns a map of state names to frame names into a sprite with one sequence for each state. A
 * sequence holds the frame looked up by its name in the sheet and plays once, so choosing a state
 * means choosing a sequence.
 */
#include "zqlibrary/ui/widgets/StateImage.h"

#include "zqlibrary/media/Images.h"

namespace zq {
namespace {

std::vector<engine::SpriteSequence> sequencesOf(const SheetInfo& info,
                                                const std::map<std::string, std::string>& states) {
    std::vector<engine::SpriteSequence> sequences;
    sequences.reserve(states.size());
    for (const auto& [state, frame] : states)
        sequences.push_back(
            {.name = state, .frames = frameIndexesFromImageSheetByName(info, {frame}), .loopCount = 1});
    return sequences;
}

} // namespace

StateImage::StateImage(Display& display, const LoadedSheet& sheet,
                       const std::map<std::string, std::string>& states)
    : Sprite(display, sheet.imageSheet, sequencesOf(sheet.sheetInfo, states)) {}

} // namespace zq
