#pragma once

#include "zqlibrary/ui/ZQUIConfig.h"
#include "zqlibrary/ui/widgets/BitmapText.h"
#include "zqlibrary/ui/widgets/ImageButton.h"
#include "zqlibrary/ui/widgets/Label.h"

namespace zq {

struct ZQDevices;

struct BitmapTextOptions {
    std::string fontName;
    double x = 0;
    double y = 0;
    std::string text;
};

/// The older interface kit, whose objects take their whole look from the caller and need no style sheet. The
/// library's own pages use it; a game's screens use ZQStyle.
class ZQUI {
public:
    ZQUI(Images& images, const ZQDevices& platform, BitmapFontsConfig bitmapFonts = {})
        : images_(images), platform_(platform), bitmapFonts_(std::move(bitmapFonts)) {}

    Display& display() const { return images_.display(); }

    std::unique_ptr<ImageButton> newButton(ImageButtonOptions options);
    std::unique_ptr<Label> newLabel(LabelOptions options) const;
    std::unique_ptr<Paragraph> newParagraph(std::string_view text, std::size_t limit,
                                            const ParagraphOptions& options) const;
    /// Puts a full-screen picture in the middle of the screen. Android and the iPad have files of their own,
    /// with "_960x540" or "_1024x768" before every dot of the name, and do not use `size`.
    engine::Image& newImageAllRect(Group& parent, std::string_view file, Size size) const;
    std::unique_ptr<BitmapText> createBitmapText(const BitmapTextOptions& options) const;

    /// Gives a font a name that the whole program can ask for.
    void registerGlobalFont(std::string fontName, const std::string& globalName);
    std::optional<std::string> globalFont(const std::string& globalName) const;

private:
    Images& images_;
    const ZQDevices& platform_;
    BitmapFontsConfig bitmapFonts_;
    std::map<std::string, std::string> globalFonts_;
};

} // namespace zq
