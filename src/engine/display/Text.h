#pragma once

#include "engine/display/Drawable.h"
#include "engine/display/Font.h"

#include <string>
#include <vector>

namespace engine {

class Texture;

enum class TextAlign { left, center, right };

struct TextOptions {
    std::string text; ///< UTF-8; "\n" breaks a line
    Font font;
    double width = 0;  ///< above 0: the width of a box in which the text wraps
    double height = 0; ///< above 0: the height of the box, which is filled from the top
    TextAlign align = TextAlign::left;
    Color color = kWhite;
};

/// A text, centred on its origin and drawn at the screen's real resolution however it is scaled.
class Text : public Drawable {
public:
    Text(Display& display, TextOptions options);

    const std::string& text() const { return text_; }
    /// The text stays centred on its origin, so any other reference point has to be set again.
    virtual void setText(std::string text);

    const Font& font() const { return font_; }
    void setFont(Font font);

    /// The lines as they were wrapped, those that do not fit the box's height included.
    std::vector<std::string> lines() const;

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, size_); }

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override;

private:
    struct LaidLine {
        std::string text;
        double width = 0;
        mutable std::shared_ptr<Texture> texture;
    };

    void layOut();

    std::string text_;
    Font font_;
    Size box_;
    TextAlign align_;
    Size size_;
    double lineHeight_ = 0;
    std::vector<LaidLine> lines_;
    mutable double renderedScale_ = 0;
};

} // namespace engine
