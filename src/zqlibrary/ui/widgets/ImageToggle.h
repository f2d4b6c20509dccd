#pragma once

#include "zqlibrary/ui/widgets/ImageButton.h"

namespace zq {

/// The lists run side by side. Those of handlers may be shorter, or hold empty ones.
struct ImageToggleOptions {
    std::vector<ImageSource> buttons;
    std::vector<ImageSource> buttonsOver;
    std::vector<std::function<void()>> onPressArray;
    std::vector<std::function<void()>> onReleaseArray;
    int defaultVisible = 1;
};

/// The older kind of state button: image buttons that take turns, each release showing the next.
class ImageToggle : public Group {
public:
    ImageToggle(ZQUI& ui, ImageToggleOptions options);
};

} // namespace zq
