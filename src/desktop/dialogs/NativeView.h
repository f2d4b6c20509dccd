#pragma once

#include "engine/display/Display.h"

#include <functional>

namespace desktop {

/// Something on the display's native layer. Views lie in the order of their depths, and the newer of one
/// depth in front.
class NativeView : public engine::Group {
public:
    enum class Depth { page, activityIndicator, alert };

    NativeView(engine::Display& display, Depth depth) : Group(display), depth_(depth) {}

    /// Puts a new view in its place on the native layer.
    template <std::derived_from<NativeView> View>
    static View& show(std::unique_ptr<View> view) {
        engine::Group& layer = view->display().nativeLayer();
        const int position = placeIn(layer, static_cast<NativeView&>(*view).depth_);
        return layer.insert(position, std::move(view));
    }

    /// Dims the screen behind the view and keeps every touch and key from what lies there, ending the
    /// touches in progress. It comes before the view's other children are added.
    void makeModal(std::function<void()> onBack = {});

    /// The position in the native layer for something new of that depth.
    static int placeIn(const engine::Group& layer, Depth depth);
    /// Whether an alert or the activity indicator covers the pages and text boxes.
    static bool isModalShown(engine::Display& display);

protected:
    /// Keeps the back key from the program, and calls `onBack` when it is pressed with this view in front.
    void takeBackKey(std::function<void()> onBack);

private:
    bool isFrontmost() const;

    Depth depth_;
    bool isBackDown_ = false;
};

} // namespace desktop
