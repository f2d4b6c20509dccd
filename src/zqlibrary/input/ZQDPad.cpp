/*
 * Builds an on-screen pad from pictures, works out which button lies under a finger, and reports
 * presses, moves and releases on the bus. Touches enter at onButtonTouch, which finds the button
 * through buttonAt and switches it through pressButton. A press also starts a delay timer, whose
 * end starts a repeating one that announces the held button again. pressed_ is the shared state:
 * events take their button from it when they are sent, so the order of announcing and switching
 * matters.
 */
#include "zqlibrary/input/ZQDPad.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/ZQMath.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/Images.h"

#include <tuple>

namespace zq {
namespace {

constexpr Point kDefaultPlace{-160, 75}; // from the screen's centre
constexpr double kTouchAreaAlpha = 0.01;

} // namespace

// Both pictures stay in the group and setPressed shows one of them, so the visibility of over_ is
// itself the pressed state.
DPadButton::DPadButton(Images& images, DPadButtonId which, const DPadButtonSpec& spec)
    : Group(images.display()),
      buttonId(which),
      default_(insert(images.newImage({spec.defaultImageName, spec.imageSheet, spec.sheetInfo}))),
      over_(insert(images.newImage({spec.overImageName, spec.imageSheet, spec.sheetInfo}))) {
    setReferencePoint(spec.referencePoint);
    setPosition({spec.xButtonOffset, spec.yButtonOffset});
    setPressed(false);
}

void DPadButton::setPressed(bool isPressed) {
    over_.isVisible = isPressed;
    default_.isVisible = !isPressed;
}

ZQDPad::ZQDPad(Images& images, ZQTimer& timer, const DPadOptions& options)
    : Group(images.display()),
      TimerControls(timer),
      holdDelayTime(options.holdDelayTime),
      holdRefreshTime(options.holdRefreshTime) {
    const DPadButtons& specs = options.buttons;
    if (specs.center)
        insert(images.newImage(specs.center));
    const auto addButton = [&](DPadButtonId which, const std::optional<DPadButtonSpec>& spec) {
        if (spec)
            buttons_[which] = add<DPadButton>(images, which, *spec);
    };
    addButton(kDPadLeft, specs.left);
    addButton(kDPadUp, specs.up);
    addButton(kDPadRight, specs.right);
    addButton(kDPadDown, specs.down);

    const Point place = ZQScreenDimensions(display()).center() + kDefaultPlace;
    setReferencePoint(options.referencePoint);
    // Each coordinate falls back separately: with just x given, y is still 75 below the centre.
    setPosition({options.x.value_or(place.x), options.y.value_or(place.y)});

    // Measured before the rectangle is added, so the padding is applied to the size of the
    // pictures alone.
    const Bounds touchArea = Bounds::around({}, {width(), height()}).expanded(options.padding);
    add<engine::Rect>(display(), touchArea).alpha = kTouchAreaAlpha;
    addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& touch) {
        onButtonTouch(touch);
        return false;
    });
}

DPadButton* ZQDPad::button(DPadButtonId which) const {
    const auto found = buttons_.find(which);
    return found == buttons_.end() ? nullptr : found->second.get();
}

// The triangles meet at the pad's origin and have its sides as bases. In a pad of 100 by 100, the
// local point (30, 10) lies in the right one. The first triangle that contains the point decides,
// even if its direction has no button, and the result is then null.
DPadButton* ZQDPad::buttonAt(Point position) const {
    const Point local = contentToLocal(position);
    const ObjectRect area = Bounds::around({}, {width(), height()});
    for (const auto& [which, from, to] : {std::tuple{kDPadUp, area.v1, area.v2},
                                          {kDPadRight, area.v2, area.v3},
                                          {kDPadDown, area.v3, area.v4},
                                          {kDPadLeft, area.v4, area.v1}}) {
        if (pPointInTriangle(local, {}, from, to))
            return button(which);
    }
    return nullptr;
}

std::optional<DPadButtonId> ZQDPad::pressedButton() const {
    return pressed_ ? std::optional(pressed_->buttonId) : std::nullopt;
}

void ZQDPad::onButtonTouch(const TouchEvent& touch) {
    DPadButton* const under = touch.isLifted() ? nullptr : buttonAt(touch.position);
    if (touch.phase == TouchPhase::began) {
        display().touches().setFocus(*this, touch.id);
        pressButton(under);
        announce(DPadPhase::pressed, this);
        return;
    }
    if (touch.isLifted())
        display().touches().releaseFocus(touch.id);

    // Also a finger that stays where no button is, or off the pad, reports its moves.
    if (!touch.isLifted() && under == pressed_.get()) {
        announce(DPadPhase::moved, this);
        return;
    }
    // Announced while pressed_ is still set, so the event names the button being left. Sliding
    // from left to up gives a release of left, then a press of up; sliding to where no button is
    // gives just the release.
    if (pressed_)
        announce(DPadPhase::released, this);
    pressButton(under);
    if (pressed_)
        announce(DPadPhase::pressed, this);
}

void ZQDPad::pressButton(DPadButton* pressed) {
    // Must come first, as it clears pressed_ and stops the timers of the previous button.
    releaseAllButtons();
    pressed_ = pressed;
    if (!pressed_)
        return;
    pressed_->setPressed(true);
    resetHoldDelay();
}

void ZQDPad::releaseAllButtons() {
    pressed_ = nullptr;
    for (const auto& entry : buttons_) {
        if (entry.second)
            entry.second->setPressed(false);
    }
    stopHoldDelay();
    stopHoldRefresh();
}

void ZQDPad::startHoldDelay() {
    // Without a delay time this timer never starts, and so a press leads to no repeats, whatever
    // the refresh time.
    if (holdDelayTime)
        startTimer(holdDelayTimerID, *holdDelayTime, [this] { startHoldRefresh(); });
}

void ZQDPad::resetHoldDelay() {
    stopHoldDelay();
    startHoldDelay();
}

void ZQDPad::startHoldRefresh() {
    // Runs until releaseAllButtons stops it. With a delay of 300 ms and a refresh of 75 ms, the
    // first repeat comes about 375 ms after the press.
    if (holdRefreshTime)
        startTimer(
            holdRefreshTimerID, *holdRefreshTime, [this] { refresh(); }, engine::kForever);
}

void ZQDPad::refresh() {
    announce(DPadPhase::pressed, pressed_.get());
}

void ZQDPad::announce(DPadPhase phase, DisplayObject* target) {
    display().runtime().bus.dispatchEvent(kDPadEvent, {phase, target, pressedButton()});
}

} // namespace zq
