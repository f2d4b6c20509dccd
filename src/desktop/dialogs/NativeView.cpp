/*
 * Keeps the native layer sorted by depth and gives a view its hold on touches and keys. The
 * sorting carries the rest: a modal view is one that lies beyond the place of a new page, and the
 * back key works for the last child, the one in front.
 */
#include "desktop/dialogs/NativeView.h"

#include "engine/display/Shapes.h"
#include "engine/runtime/Events.h"

namespace desktop {

using namespace engine;

int NativeView::placeIn(const Group& layer, Depth depth) {
    // Positions count from 1. Among a page, a page and an alert, a new page gets 3: in front of
    // its equals and behind the alert.
    for (int position = 1; position <= layer.numChildren(); ++position) {
        const auto* other = dynamic_cast<const NativeView*>(&layer.child(position));
        if (other && other->depth_ > depth)
            return position;
    }
    return layer.numChildren() + 1;
}

bool NativeView::isModalShown(Display& display) {
    return placeIn(display.nativeLayer(), Depth::page) <= display.nativeLayer().numChildren();
}

bool NativeView::isFrontmost() const {
    return parent() && parent()->positionOf(*this) == parent()->numChildren();
}

void NativeView::makeModal(std::function<void()> onBack) {
    auto& shade = add<Rect>(display(), display().metrics().visibleArea.expanded(1));
    shade.fillColor = {6, 12, 40, 140};
    addEventListener(kTouchEvent, *this, [](const TouchEvent&) { return true; });
    addEventListener(kTapEvent, *this, [](const TapEvent&) { return true; });
    display().touches().cancelTouches();
    display().nativeLayer().addEventListener(kKeyEvent, *this, [](const KeyEvent&) { return true; });
    takeBackKey(std::move(onBack));
}

void NativeView::takeBackKey(std::function<void()> onBack) {
    // Only a whole press counts, or the key that brought the view up would take it down again.
    display().nativeLayer().addEventListener(
        kKeyEvent, *this, [this, onBack = std::move(onBack)](const KeyEvent& event) {
            if (event.key == Key::back && isFrontmost()) {
                // A down and then an up gives wasDown = true and isBackDown_ = false, which calls
                // onBack. An up alone, from a press begun before the view came, finds wasDown
                // false.
                const bool wasDown = std::exchange(isBackDown_, event.phase == KeyPhase::down);
                if (wasDown && !isBackDown_ && onBack)
                    onBack();
            }
            return event.key == Key::back;
        });
}

} // namespace desktop
