/*
 * Shows a modal view with a turning wheel of spokes and takes it away again. setVisible acts on a
 * change alone, going by whether view_ still leads to a view, so a repeated call does nothing.
 */
#include "desktop/dialogs/WindowActivityIndicator.h"

#include "desktop/dialogs/NativeView.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Runtime.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int kSpokes = 12;
constexpr double kSpokeAngle = 360.0 / kSpokes;
constexpr Millis kTimePerSpoke = 80ms;

void addSpinner(Group& parent, Point center) {
    Display& display = parent.display();
    parent.add<RoundedRect>(display, Bounds::around(center, {72, 72}), 14).fillColor = {14, 22, 60, 215};

    auto& wheel = parent.add<Group>(display);
    wheel.setPosition(center);
    for (int i = 1; i <= kSpokes; ++i) {
        // Turns the point 15 above the centre about it: i = 6 makes 180 degrees and gives (0, 15).
        const Point place = Transform::place({}, i * kSpokeAngle, {1, 1}).apply(Point{0, -15});
        auto& spoke = wheel.add<RoundedRect>(display, Bounds::around(place, {3.4, 10}), 1.7);
        spoke.rotation = i * kSpokeAngle;
        spoke.alpha = 0.15 + 0.85 * i / kSpokes;
    }
    // Each tick moves every spoke to its neighbour's place, so a round takes 12 * 80 = 960 ms.
    display.runtime().timers.start(
        wheel, kTimePerSpoke, [&wheel] { wheel.rotation += kSpokeAngle; }, kForever);
}

} // namespace

void WindowActivityIndicator::setVisible(bool isVisible) {
    if (view_ && !isVisible) {
        view_->removeSelf();
    } else if (!view_ && isVisible) {
        auto& view =
            NativeView::show(std::make_unique<NativeView>(display_, NativeView::Depth::activityIndicator));
        view_ = view;
        view.id = "activityIndicator";
        // Precedes the spinner, or the shade would lie over it.
        view.makeModal();
        addSpinner(view, display_.metrics().visibleArea.center());
    }
}

} // namespace desktop
