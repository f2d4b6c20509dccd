/*
 * Paints a light copy and a dark copy of the text, slightly shifted, and then the text itself over
 * them. The copies are members and not children of a group, so setText and paint have to pass
 * everything on to them.
 */
#include "engine/controls/EmbossedText.h"

namespace engine {
namespace {

constexpr Transform kToHighlight{.tx = 1.5, .ty = 1.5};
constexpr Transform kToShadow{.tx = -1, .ty = -1};

// A plain average of the channels: yellow (255, 255, 0) gives 170 and is bright, pure blue gives
// 85 and is not.
bool isBright(const Color& color) {
    return (color.r + color.g + color.b) / 3 > 127;
}

} // namespace

double shadowAlphaFor(const Color& textColor) {
    return isBright(textColor) ? 128 : 20;
}

EmbossedText::EmbossedText(Display& display, const TextOptions& options)
    : Text(display, options), highlight_(display, options), shadow_(display, options) {
    // Bright text gets a faint highlight of 20 and a strong shadow of 128; dark text gets 140 and
    // 20.
    highlight_.fillColor = {255, 255, 255, isBright(options.color) ? 20.0 : 140.0};
    shadow_.fillColor = {0, 0, 0, shadowAlphaFor(options.color)};
}

void EmbossedText::setText(std::string text) {
    highlight_.setText(text);
    shadow_.setText(text);
    // Comes last because it moves the string that both copies still need.
    Text::setText(std::move(text));
}

void EmbossedText::paint(Painter& painter, const Transform& toScreen, double opacity) const {
    // The shift is applied before toScreen, so it is in the text's own units and scales and turns
    // with it.
    highlight_.paint(painter, toScreen * kToHighlight, opacity);
    shadow_.paint(painter, toScreen * kToShadow, opacity);
    Text::paint(painter, toScreen, opacity);
}

} // namespace engine
