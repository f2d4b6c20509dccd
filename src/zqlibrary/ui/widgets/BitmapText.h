#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/media/Images.h"

namespace zq {

struct BitmapSpacing {
    double charSpacing = 0;
    std::optional<double> spaceWidth; ///< by default a third of the line's height
};

/// A line of text set in pictures and centred on its origin.
///
/// A font is an image sheet whose frames are named after their characters: the font "assets/Fonts/Score" is
/// the picture "assets/Fonts/Score.png" with the description beside it. The glyphs hang from the top of the
/// line, and characters that the font lacks are left out.
class BitmapText : public Group {
public:
    /// The glyphs are set at `resolution` times their size, in which measure the spacing is given too.
    BitmapText(Images& images, const std::string& fontName, BitmapSpacing spacing, double resolution = 1);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Scales the glyphs, apart from the object's own `xScale` and `yScale`.
    void setTextScale(double scale) { glyphs_.setScale(scale); }

private:
    LoadedSheet font_;
    BitmapSpacing spacing_;
    double resolution_;
    double lineHeight_ = 0;
    Group& glyphs_;
    std::string text_;
};

} // namespace zq
