/*
 * Lays out text in two ways. A label stacks one or two copies of the same line and realigns them
 * whenever the text changes, while a paragraph breaks its text once, on construction, and adds one
 * text object for each line.
 */
#include "zqlibrary/ui/widgets/Label.h"

#include "engine/controls/EmbossedText.h"
#include "zqlibrary/core/Strings.h"

namespace zq {
namespace {

using engine::Text;
using engine::TextAlign;

// A text's x is that of its middle: 40 wide and left-aligned at 10, it gets x 30.
void alignBetween(Text& text, TextAlign align, double left, double right) {
    const double half = text.width() / 2;
    text.x = align == TextAlign::left    ? left + half
             : align == TextAlign::right ? right - half
                                         : (left + right) / 2;
}

std::vector<std::string> breakLines(std::string_view text, std::size_t limit) {
    std::vector<std::string> lines(1);
    for (const std::string& word : stringSplit(text, " ")) {
        const bool isBreak = word == "\n";
        // The line's size includes the blank after its last word, but the new word's own blank is
        // not counted. With a limit of 10, "hello " (6) and "world" (5) make 11 and break; a limit
        // of 11 keeps them together.
        if (isBreak || lines.back().size() + word.size() > limit)
            lines.emplace_back();
        if (!isBreak)
            lines.back() += word + " ";
    }
    return lines;
}

} // namespace

Label::Label(Display& display, LabelOptions options) : Group(display), options_(std::move(options)) {
    if (!options_.bounds)
        return;
    const auto addCopy = [&](Color color, double offset) {
        auto& copy =
            add<Text>(display, engine::TextOptions{.font = {options_.font, options_.size}, .color = color});
        copy.y = options_.bounds->yMin + offset;
        copies_.push_back(&copy);
    };
    // The shadow goes in first, to lie under the main text and leave that last in copies_, where
    // setTextColor() looks for it.
    if (options_.shadow)
        addCopy({0, 0, 0, engine::shadowAlphaFor(options_.textColor)}, options_.shadowOffSetY);
    addCopy(options_.textColor, 0);
    setText(options_.text);
}

void Label::setText(const std::string& text) {
    // Without bounds there are no copies, so the empty optional is not read here.
    for (Text* copy : copies_) {
        copy->setText(text);
        alignBetween(*copy, options_.align, options_.bounds->xMin, options_.bounds->xMax);
    }
}

void Label::setTextColor(Color color) {
    if (!copies_.empty())
        copies_.back()->fillColor = color;
}

Paragraph::Paragraph(Display& display, std::string_view text, std::size_t limit,
                     const ParagraphOptions& options)
    : Group(display) {
    for (const std::string& line : breakLines(text, limit)) {
        auto& shown = add<Text>(
            display,
            engine::TextOptions{.text = line, .font = {options.font, options.size}, .color = options.color});
        alignBetween(shown, options.align, 0, 0);
        // The count already includes this line: at size 20 and line height 1 the lines lie at 20,
        // 40 and so on.
        shown.y = options.size * options.lineHeight * numChildren();
        text_ += line;
    }
}

} // namespace zq
