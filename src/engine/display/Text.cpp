#include "engine/display/Text.h"

#include "engine/display/Display.h"
#include "engine/runtime/Utf8.h"

namespace engine {
namespace {

/// The share of a line's height that must lie inside the box for the line to be drawn; the rest is leading.
constexpr double kVisibleShareOfLine = 0.8;

/// The length of the first line of a paragraph: as many words as fit, or else as much of the first word as
/// does, and never less than one character.
template <class Fits>
std::size_t firstLineLength(std::string_view paragraph, Fits fits) {
    const auto longest = [&](auto endAfter) {
        std::size_t length = 0;
        while (length < paragraph.size() && fits(paragraph.substr(0, endAfter(length))))
            length = endAfter(length);
        return length;
    };
    const auto wordEnd = [&](std::size_t from) {
        return std::min(paragraph.find(' ', paragraph.find_first_not_of(' ', from)), paragraph.size());
    };
    const auto characterEnd = [&](std::size_t from) {
        while (++from < paragraph.size() && continuesCharacter(paragraph[from])) {
        }
        return std::min(from, paragraph.size());
    };
    const std::size_t words = longest(wordEnd);
    return words > 0 ? words : std::max(longest(characterEnd), characterEnd(0));
}

/// Glyphs are rendered at the screen's resolution times a power of two, so that a text that is being scaled
/// is neither blurred nor rendered anew in every frame.
double renderScale(double wanted, double screen) {
    const double doublings = std::ceil(std::log2(wanted / screen) - 0.01);
    return screen * std::exp2(std::clamp(doublings, -1.0, 2.0));
}

} // namespace

Text::Text(Display& display, TextOptions options)
    : Drawable(display),
      text_(std::move(options.text)),
      font_(std::move(options.font)),
      box_{options.width, options.height},
      align_(options.align) {
    fillColor = options.color;
    layOut();
}

void Text::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void Text::setFont(Font font) {
    font_ = std::move(font);
    layOut();
}

std::vector<std::string> Text::lines() const {
    std::vector<std::string> result;
    for (const LaidLine& line : lines_)
        result.push_back(line.text);
    return result;
}

void Text::layOut() {
    Graphics& graphics = display().graphics();
    const auto fits = [&](std::string_view line) { return graphics.lineWidth(font_, line) <= box_.width; };

    lines_.clear();
    double widest = 0;
    for (std::size_t start = 0; start <= text_.size();) {
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        std::string_view rest = std::string_view(text_).substr(start, end - start);
        start = end + 1;
        do {
            const auto line = box_.width > 0 ? rest.substr(0, firstLineLength(rest, fits)) : rest;
            lines_.push_back({std::string(line), graphics.lineWidth(font_, line)});
            widest = std::max(widest, lines_.back().width);
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', line.size()), rest.size()));
        } while (!rest.empty());
    }

    lineHeight_ = graphics.lineHeight(font_);
    size_ = {box_.width > 0 ? box_.width : widest,
             box_.height > 0 ? box_.height : lineHeight_ * static_cast<double>(lines_.size())};
    renderedScale_ = 0;
}

void Text::paint(Painter& painter, const Transform& toScreen, double opacity) const {
    const Bounds box = Bounds::around({}, size_);
    if (!toScreen.isInvertible() || !painter.isOnScreen(toScreen, box))
        return;

    const double scale = renderScale(toScreen.magnification(), painter.pixelsPerUnit());
    if (scale != renderedScale_) {
        for (const LaidLine& line : lines_)
            line.texture = display().graphics().renderLine(font_, line.text, scale);
        renderedScale_ = scale;
    }

    const double shareOfSlack = align_ == TextAlign::left ? 0 : align_ == TextAlign::center ? 0.5 : 1;
    double top = box.yMin;
    for (const LaidLine& line : lines_) {
        if (top > box.yMin && top + lineHeight_ * kVisibleShareOfLine > box.yMax)
            break;
        if (const Texture* texture = line.texture.get()) {
            // Starting on a whole pixel keeps the glyphs sharp.
            const Point corner =
                toScreen.apply(Point{box.xMin + (box.width() - line.width) * shareOfSlack, top});
            Transform snapped = toScreen;
            snapped.tx = std::round(corner.x);
            snapped.ty = std::round(corner.y);
            painter.quad(snapped, {0, 0, texture->width() / scale, texture->height() / scale},
                         {fillColor, opacity, blendMode}, texture);
        }
        top += lineHeight_;
    }
}

} // namespace engine
