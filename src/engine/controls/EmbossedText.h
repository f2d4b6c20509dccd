#pragma once

#include "engine/display/Text.h"

namespace engine {

/// How strong a black shadow under a text of that colour should be, from 0 to 255.
double shadowAlphaFor(const Color& textColor);

/// A text that seems pressed into what it lies on: a dark copy shows at its top left, a light one at its
/// bottom right.
class EmbossedText : public Text {
public:
    EmbossedText(Display& display, const TextOptions& options);

    void setText(std::string text) override;

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override;

private:
    struct Copy : Text {
        using Text::paint;
        using Text::Text;
    };

    Copy highlight_;
    Copy shadow_;
};

} // namespace engine
