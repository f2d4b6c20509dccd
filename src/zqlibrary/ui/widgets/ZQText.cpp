/*
 * Draws a label, with an optional shadow copy behind it, as one group, and builds a counting
 * number on top of that. Each change of text goes to both copies; an anchored text then gets its
 * reference point and position again. A count runs as a chain of timers, in which each tick shows
 * a number and starts the next.
 */
#include "zqlibrary/ui/widgets/ZQText.h"

#include "zqlibrary/core/Strings.h"

namespace zq {

ZQText::ZQText(Display& display, const ZQTextOptions& options)
    : Group(display), isAnchored_(options.isAnchored) {
    if (const auto& shadow = options.shadow) {
        const engine::Font font{shadow->font.value_or(options.font.name),
                                shadow->size.value_or(options.font.size)};
        shadow_ = &addCopy(options, font, shadow->offset, shadow->color);
    }
    main_ = &addCopy(options, options.font, {}, options.color);
    Group::setReferencePoint(referencePoint_);
}

engine::Text& ZQText::addCopy(const ZQTextOptions& options, const engine::Font& font, Point offset,
                              Color color) {
    auto& copy = add<engine::Text>(display(), engine::TextOptions{options.label, font, options.width,
                                                                  options.height, options.align, color});
    // The place follows from the measured size: a copy of 80 by 20 with left 10 and top 20 has its
    // centre at (50, 30), before the shadow's offset.
    copy.setPosition(
        Bounds::fromCorner(Point{options.left, options.top} + offset, {copy.width(), copy.height()})
            .center());
    return copy;
}

void ZQText::setText(std::string text) {
    if (isAnchored_)
        setTextKeepingAnchor(std::move(text));
    else
        changeCopies(std::move(text));
}

void ZQText::setTextKeepingAnchor(std::string text) {
    const Point anchor = position();
    changeCopies(std::move(text));
    setReferencePoint(referencePoint_);
    setPosition(anchor);
}

void ZQText::changeCopies(std::string text) {
    // The shadow takes a copy, so it must come before the main text, which takes the string
    // itself.
    if (shadow_)
        shadow_->setText(text);
    main_->setText(std::move(text));
}

void ZQText::setReferencePoint(ReferencePoint point) {
    referencePoint_ = point;
    Group::setReferencePoint(point);
}

void ZQText::setShadowTextColor(Color color) {
    if (shadow_)
        shadow_->fillColor = color;
}

namespace {

ZQTextOptions withLabel(ZQTextOptions options, std::string label) {
    options.label = std::move(label);
    return options;
}

} // namespace

// The base is built before the members, so `format` is still whole when the first label is made
// and is moved away only afterwards.
ZQUpdatableText::ZQUpdatableText(Display& display, ZQTimer& timer, const ZQTextOptions& options, double value,
                                 std::string format)
    : ZQText(display, withLabel(options, formatNumber(format, value))),
      TimerControls(timer),
      stringFormat(std::move(format)),
      value_(value) {}

std::string ZQUpdatableText::getLabel(double number) const {
    return formatNumber(stringFormat, number);
}

void ZQUpdatableText::setValue(double target, Millis duration, Millis interval,
                               std::function<void()> onDone) {
    // From 0 to 10 in 100ms at 20ms makes 5 ticks of 2: 2, 4, 6 and 8, then the target. No
    // duration, or an interval below 1ms, makes one tick that shows the target at once.
    const double ticks = interval >= 1ms && duration > 0ms ? duration / interval : 1;
    stopAllTimers();
    count_ = {target, (target - value_) / ticks, ticks, interval, std::move(onDone)};
    tick();
}

void ZQUpdatableText::tick() {
    if (--count_.ticksLeft > 0) {
        show(value_ + count_.increment);
        startTimer(count_.interval, [this] { tick(); });
        return;
    }
    // Shows the target itself, not the sum of the steps, so no rounding error is left.
    show(count_.target);
    // Emptied before the call, so that the callback may start a new count with its own onDone.
    if (const auto onDone = std::exchange(count_.onDone, nullptr))
        onDone();
}

void ZQUpdatableText::show(double value) {
    value_ = value;
    setText(getLabel(value));
}

} // namespace zq
