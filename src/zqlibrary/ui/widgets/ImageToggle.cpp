/*
 * Builds a group of image buttons that stand in for one another. The constructor wires it all:
 * each button's release handler hides that button and shows its successor, so the only state is
 * the buttons' own visibility.
 */
#include "zqlibrary/ui/widgets/ImageToggle.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/ui/ZQUI.h"

namespace zq {

ImageToggle::ImageToggle(ZQUI& ui, ImageToggleOptions options) : Group(ui.display()) {
    const std::size_t count = options.buttons.size();
    if (count < 2)
        fail("ZQStateButton", "new", "a toggle needs at least two images");
    // Pads shorter lists with empty entries, so that one index serves all four.
    options.buttonsOver.resize(count);
    options.onPressArray.resize(count);
    options.onReleaseArray.resize(count);

    for (std::size_t i = 0; i < count; ++i) {
        const int position = static_cast<int>(i) + 1;
        // The last button wraps round: with three, the successors are 2, 3 and 1.
        const int next = i + 1 < count ? position + 1 : 1;
        const auto onPress = [handler = options.onPressArray[i]](const TouchEvent&) {
            if (handler)
                handler();
            return true;
        };
        const auto onRelease = [this, position, next,
                                handler = options.onReleaseArray[i]](const TouchEvent&) {
            // The swap comes before the caller's handler, which therefore finds the next button
            // already showing.
            child(position).isVisible = false;
            child(next).isVisible = true;
            if (handler)
                handler();
            return true;
        };
        auto& button = insert(ui.newButton({.defaultSrc = std::move(options.buttons[i]),
                                            .overSrc = std::move(options.buttonsOver[i]),
                                            .onPress = onPress,
                                            .onRelease = onRelease}));
        button.isVisible = position == options.defaultVisible;
    }
}

} // namespace zq
