/*
 * Builds widgets from what the caller passes, picking picture files by platform and text
 * resolution by pixel density. Most widgets go back to the caller to own; the full-screen picture
 * goes straight into its parent group. Bitmap font spacing is fixed at construction, while global
 * font names exist only once they have been registered.
 */
#include "zqlibrary/ui/ZQUI.h"

#include "engine/display/Display.h"
#include "zqlibrary/core/ZQDevices.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

namespace zq {
namespace {

struct DevicePicture {
    std::string_view tag;
    double scale;
};
// The factors turn file pixels into screen units: 960 by 540 becomes about 569 by 320, and 1024 by
// 768 becomes 480 by 360.
constexpr DevicePicture kAndroidPicture{"_960x540", 320.0 / 540};
constexpr DevicePicture kIPadPicture{"_1024x768", 480.0 / 1024};

std::string tagged(std::string_view file, std::string_view tag) {
    std::string name;
    for (const char character : file) {
        // With the tag "_960x540", "menu.png" becomes "menu_960x540.png"; a name without a dot
        // comes back unchanged.
        if (character == '.')
            name += tag;
        name += character;
    }
    return name;
}

} // namespace

std::unique_ptr<ImageButton> ZQUI::newButton(ImageButtonOptions options) {
    return std::make_unique<ImageButton>(*this, std::move(options));
}

std::unique_ptr<Label> ZQUI::newLabel(LabelOptions options) const {
    return std::make_unique<Label>(display(), std::move(options));
}

std::unique_ptr<Paragraph> ZQUI::newParagraph(std::string_view text, std::size_t limit,
                                              const ParagraphOptions& options) const {
    return std::make_unique<Paragraph>(display(), text, limit, options);
}

engine::Image& ZQUI::newImageAllRect(Group& parent, std::string_view file, Size size) const {
    std::unique_ptr<engine::Image> image;
    if (platform_.android || platform_.iPad) {
        // Android wins if both flags are set.
        const DevicePicture& picture = platform_.android ? kAndroidPicture : kIPadPicture;
        image = std::make_unique<engine::Image>(display(), display().loadPicture(tagged(file, picture.tag)));
        image->setScale(picture.scale);
    } else {
        image = std::make_unique<engine::Image>(display(), display().loadPicture(file), size);
    }
    image->setPosition(ZQScreenDimensions(display()).center());
    // The parent now owns the picture, so the returned reference is good only for as long as the
    // picture lives there.
    return parent.insert(std::move(image));
}

std::unique_ptr<BitmapText> ZQUI::createBitmapText(const BitmapTextOptions& options) const {
    const bool isHighResolution = display().metrics().pixelsPerUnit > 1;
    // A font without an entry in the configuration keeps these default spacings and is still
    // drawn.
    BitmapSpacing spacing;
    if (const auto found = bitmapFonts_.find(options.fontName); found != bitmapFonts_.end()) {
        const BitmapFontConfig& font = found->second;
        spacing = isHighResolution ? BitmapSpacing{font.charSpacing2x, font.spaceWidth2x}
                                   : BitmapSpacing{font.charSpacing, font.spaceWidth};
    }

    const double resolution = isHighResolution ? 2 : 1;
    auto text = std::make_unique<BitmapText>(images_, options.fontName, spacing, resolution);
    text->setText(options.text);
    // Undoes the doubled resolution, so the text takes up the same room on either kind of screen:
    // a 2x spacing of 6 comes out as 3 units.
    text->setScale(1 / resolution);
    text->setPosition({options.x, options.y});
    return text;
}

void ZQUI::registerGlobalFont(std::string fontName, const std::string& globalName) {
    // Registering a global name again replaces its font.
    globalFonts_[globalName] = std::move(fontName);
}

std::optional<std::string> ZQUI::globalFont(const std::string& globalName) const {
    const auto found = globalFonts_.find(globalName);
    return found != globalFonts_.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace zq
