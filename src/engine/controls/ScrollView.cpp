/*
 * Moves a content group inside a fixed view, by the finger while a touch is held and by its
 * remaining speed afterwards. onTouch shifts the content at once and adds up the movement; onFrame
 * turns that sum into velocity_, and once touch_ is empty lets the content glide or spring back.
 * On each axis the content rests between farEnd(), which is never positive, and 0.
 */
#include "engine/controls/ScrollView.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

constexpr double kOverscrollResistance = 0.5;
constexpr double kSpringShare = 0.25; ///< of the way back, in each step
constexpr double kRestDistance = 0.1;

std::unique_ptr<Rect> backgroundFor(Display& display, const ScrollViewOptions& options) {
    auto background = std::make_unique<Rect>(display, Bounds{0, 0, options.width, options.height});
    background->fillColor = options.hideBackground ? kTransparent : options.bgColor;
    return background;
}

// A far end of 0 means that the content fits, so the axis stays put. Beyond either end a pull of
// 10 moves the content by 5.
double dragStep(double position, double farEnd, double pull) {
    if (farEnd == 0)
        return 0;
    return position > 0 || position < farEnd ? pull * kOverscrollResistance : pull;
}

void glide(double& position, double& velocity, double farEnd, double friction) {
    // The clamp requires farEnd to be at most 0, which ScrollView::farEnd ensures.
    const double overshoot = position - std::clamp(position, farEnd, 0.0);
    if (overshoot != 0) {
        velocity = 0;
        // An overshoot of 40 shrinks to 30, then to 22.5. Shares alone would never quite arrive,
        // so the last bit below kRestDistance is taken in one go.
        position -= std::abs(overshoot) < kRestDistance ? overshoot : overshoot * kSpringShare;
    } else if (std::abs(velocity) >= kRestDistance) {
        position += velocity;
        velocity *= friction;
    }
}

} // namespace

ScrollView::ScrollView(Display& display, const ScrollViewOptions& options)
    : Group(display),
      options_(options),
      background_(insert(backgroundFor(display, options))),
      content_(add<Group>(display)) {
    setPosition({options.left, options.top});
    if (!options.maskFile.empty()) {
        setMask(display.loadMask(options.maskFile));
        maskX = background_.x;
        maskY = background_.y;
    }
    addEventListener(kTouchEvent, *this, [this](const TouchEvent& event) { return onTouch(event); });
    display.runtime().bus.addEventListener(kFrameEvent, *this, [this](const FrameEvent&) { onFrame(); });
}

bool ScrollView::onTouch(const TouchEvent& event) {
    // In the view's own units, so that the content keeps up with the finger even when the view is
    // scaled or turned.
    const Point finger = contentToLocal(event.position);
    if (event.phase == TouchPhase::began) {
        touch_ = event.id;
        // A new touch stops a glide that is still running.
        velocity_ = draggedThisStep_ = {};
        display().touches().setFocus(*this, event.id);
    } else if (touch_ != event.id) {
        return false;
    } else if (event.isLifted()) {
        // velocity_ is kept, and the next onFrame starts the glide with it.
        touch_.reset();
    } else {
        const Point end = farEnd();
        const Point pull = finger - finger_;
        const Point step{dragStep(content_.x, end.x, pull.x), dragStep(content_.y, end.y, pull.y)};
        content_.translate(step);
        // Several moves may arrive between two frames, so they are summed. The step counts as
        // damped, not the raw pull.
        draggedThisStep_ = draggedThisStep_ + step;
    }
    finger_ = finger;
    return true;
}

void ScrollView::onFrame() {
    // A steady drag of 8 units a step gives speeds of 4, 6 and 7; a finger that then rests halves
    // this to 3.5 and 1.75.
    if (touch_) {
        // Averaged, so that one step without a move does not kill a fling, and a finger that rests does.
        velocity_ = (velocity_ + std::exchange(draggedThisStep_, {})) / 2;
        return;
    }
    const Point end = farEnd();
    glide(content_.x, velocity_.x, end.x, options_.friction);
    glide(content_.y, velocity_.y, end.y, options_.friction);
}

Point ScrollView::farEnd() const {
    // Measured in the content's own coordinates, so the result does not change as it scrolls.
    // Empty content falls back to a default Bounds.
    const Bounds reach = content_.localBounds().value_or(Bounds{});
    // A view 320 wide with content reaching to 1000 gives -680; content reaching to 200 would give
    // 120, which is cut to 0.
    return {std::min(0.0, options_.width - options_.scrollWidth.value_or(reach.xMax)),
            std::min(0.0, options_.height - options_.scrollHeight.value_or(reach.yMax))};
}

} // namespace engine
