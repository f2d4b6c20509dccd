/*
 * Wraps text to a width and stacks the lines around the group's origin. Each paragraph is split
 * into lines by measuring candidates with the font; the lines are then placed downwards from 0 and
 * moved up together by half the total height. The background goes in last.
 */
#include "zqlibrary/ui/widgets/WrappedText.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

namespace zq {
namespace {

constexpr double kLineSpacing = 1.3;
constexpr std::string_view kSeparators = " \t\r\v\f-";

using Fits = std::function<bool(std::string_view)>;

/// A word that is too wide for any line gets one of its own. A paragraph without words gives one empty line.
std::vector<std::string> linesOf(std::string_view paragraph, const Fits& fits) {
    std::vector<std::string> lines(1);
    // Leading separators are skipped. When no word is left the search gives npos, which is not
    // below the size and ends the loop.
    for (std::size_t start = paragraph.find_first_not_of(kSeparators); start < paragraph.size();) {
        const std::size_t wordEnd = paragraph.find_first_of(kSeparators, start);
        const std::size_t next = paragraph.find_first_not_of(kSeparators, wordEnd);
        const std::string word(paragraph.substr(start, wordEnd - start));
        // The separators stay with the word before them, so "well-known" can break after its
        // hyphen.
        const std::string withSeparator(paragraph.substr(start, next - start));
        start = next;

        if (fits(lines.back() + withSeparator))
            lines.back() += withSeparator;
        else if (fits(word))
            lines.push_back(withSeparator);
        else
            lines.insert(lines.end(), {word, ""});
    }
    if (lines.size() > 1)
        std::erase(lines, "");
    return lines;
}

} // namespace

std::unique_ptr<Group> autoWrappedText(Display& display, const WrappedTextOptions& options) {
    const engine::Font font{options.font, options.size};
    const double width = options.width.value_or(ZQScreenDimensions(display).contentWidth);
    const Fits fits = [&](std::string_view line) {
        return display.graphics().lineWidth(font, line) <= width;
    };

    auto group = std::make_unique<Group>(display);
    double height = 0;
    for (const std::string& paragraph : stringSplit(options.text, "\n")) {
        if (paragraph.empty())
            continue;
        for (const std::string& line : linesOf(paragraph, fits)) {
            auto& text = group->add<engine::Text>(
                display, engine::TextOptions{line, font, width, 0, options.align, options.color});
            // The engine breaks a word that is too wide, which then needs the room of several lines.
            const double room = kLineSpacing * options.size * static_cast<double>(text.lines().size());
            // A text's y is its middle. Two plain lines of size 20 take 26 each and get 13 and 39,
            // which the shift by half of 52 turns into -13 and 13.
            text.y = height + room / 2;
            height += room;
        }
    }
    for (DisplayObject* line : group->children())
        line->y -= height / 2;

    // Inserted after the shift, which would otherwise move it too, and at the first place, to lie
    // behind the lines.
    group->insert(1, std::make_unique<engine::Rect>(display, Bounds::around({}, {width, 2 * options.size})))
        .fillColor = options.backgroundColor;
    return group;
}

} // namespace zq
