#include "desktop/dialogs/NativeView.h"

#include "engine/display/Shapes.h"
#include "engine/runtime/Events.h"

namespace desktop {

using namespace engine;

int NativeView::placeIn(const Group& layer) const {
    for (int position = 1; position <= layer.numChildren(); ++position) {
        const auto* other = dynamic_cast<const NativeView*>(&layer.child(position));
        if (other && other->depth_ > depth_)
            return position;
    }
    return layer.numChildren() + 1;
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

    // Only a whole press counts, or the key that brought the view up would take it down again.
    display().nativeLayer().addEventListener(kKeyEvent, *this, [this, onBack](const KeyEvent& event) {
        if (event.key == Key::back && isFrontmost()) {
            const bool wasDown = std::exchange(isBackDown_, event.phase == KeyPhase::down);
            if (wasDown && !isBackDown_ && onBack)
                onBack();
        }
        return true;
    });
}

} // namespace desktop
