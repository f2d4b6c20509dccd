#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "zqlibrary/core/Types.h"

namespace zq {

struct LabelOptions {
    /// The text is aligned between its sides and centred on its top edge. Without it the label stays empty.
    std::optional<Bounds> bounds;
    std::string text;
    double size = 20;
    std::string font = engine::kSystemFontBold;
    Color textColor = engine::kWhite;
    engine::TextAlign align = engine::TextAlign::center;
    bool shadow = false;
    double shadowOffSetY = 1;
};

/// One line of text with an optional drop shadow.
class Label : public Group {
public:
    Label(Display& display, LabelOptions options);

    void setText(const std::string& text);
    /// The shadow keeps its colour.
    void setTextColor(Color color);

private:
    LabelOptions options_;
    std::vector<engine::Text*> copies_; ///< the main text last
};

struct ParagraphOptions {
    double size = 20;
    std::string font = engine::kSystemFont;
    double lineHeight = 1; ///< times the size
    engine::TextAlign align = engine::TextAlign::left;
    Color color = engine::kWhite;
};

/// A text broken into lines of at most `limit` bytes, at its blanks; a word that is just "\n" ends a line.
/// The lines are aligned on x 0, and the first lies one line below the origin.
class Paragraph : public Group {
public:
    Paragraph(Display& display, std::string_view text, std::size_t limit, const ParagraphOptions& options);

    /// All lines joined, each word followed by a blank.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace zq
