/*
 * Sets a line of text as one child picture for each character found in the font's sheet. The
 * constructor loads the sheet and takes the line height from its tallest frame; setText then
 * rebuilds the glyphs from left to right and centres their group on the origin.
 */
#include "zqlibrary/ui/widgets/BitmapText.h"

#include "engine/runtime/Utf8.h"

namespace zq {
namespace {

LoadedSheet loadFont(Images& images, const std::string& fontName) {
    std::string description = fontName;
    // The description is named with dots, the picture with slashes: "assets.Fonts.Score" goes with
    // "assets/Fonts/Score.png".
    std::ranges::replace(description, '/', '.');
    return images.newImageSheet(fontName + ".png", description);
}

// Cuts one whole UTF-8 character off the front, so the two bytes of "é" come away together. The
// text must not be empty, as the search starts at its second byte.
std::string_view takeCharacter(std::string_view& text) {
    const std::string_view character(
        text.begin(), std::find_if_not(text.begin() + 1, text.end(), engine::continuesCharacter));
    text.remove_prefix(character.size());
    return character;
}

} // namespace

BitmapText::BitmapText(Images& images, const std::string& fontName, BitmapSpacing spacing, double resolution)
    : Group(images.display()),
      font_(loadFont(images, fontName)),
      spacing_(spacing),
      resolution_(resolution),
      glyphs_(add<Group>(images.display())) {
    for (const engine::SheetFrame& frame : font_.sheetInfo.sheet.frames)
        lineHeight_ = std::max(lineHeight_, frame.sourceSize().height * resolution_);
}

void BitmapText::setText(std::string text) {
    text_ = std::move(text);
    glyphs_.removeChildren();

    double pen = 0;
    for (std::string_view rest = text_; !rest.empty();) {
        const std::string_view character = takeCharacter(rest);
        if (character == " ") {
            pen += spacing_.spaceWidth.value_or(lineHeight_ / 3) + spacing_.charSpacing;
        } else if (const auto frame = font_.sheetInfo.getFrameIndex(character)) {
            const Size size = font_.imageSheet->frame(*frame).sourceSize();
            auto& glyph = glyphs_.add<engine::Image>(display(), font_.imageSheet, *frame);
            glyph.setScale(resolution_);
            // Glyphs are placed by their centre: with the pen at 10, a width of 8 and a resolution
            // of 2, x is 18 and the pen moves to 26 plus the spacing.
            glyph.setPosition(Point{pen, 0} + Point{size.width, size.height} * resolution_ / 2);
            pen += size.width * resolution_ + spacing_.charSpacing;
        }
    }
    // The spacing after the last glyph is taken off again: two glyphs of 10 with a spacing of 2
    // leave the pen at 24 and the middle at 11.
    glyphs_.setReference({(pen - spacing_.charSpacing) / 2, lineHeight_ / 2});
    glyphs_.setPosition({});
}

} // namespace zq
