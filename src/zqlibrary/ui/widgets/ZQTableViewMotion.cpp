/*
 * Moves the list under a finger and after it lifts. A touch that begins stops earlier motion,
 * opens a drag and starts a frame listener that measures the speed, while moves shift the offset
 * directly. The lift swaps that listener for one that lets the list glide, slow down and slide
 * back if it lies past an end. A new press or slide first calls stopMoving(), so that no older
 * motion goes on changing the offset.
 */
#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/lifecycle/ZQTransition.h"
#include "zqlibrary/ui/widgets/ZQTableView.h"

namespace zq {
namespace {

constexpr Millis kHighlightDelay = 100ms;
constexpr double kTapReach = 10;
// A glide at 1 unit a millisecond falls below kRestSpeed after 44 frames, as 0.9 to the power of
// 44 is about 0.0097.
constexpr double kGlideFriction = 0.9; ///< in each frame
constexpr double kRestSpeed = 0.01;    ///< units a millisecond
constexpr double kDamping = 0.5;
constexpr Millis kBounceTime = 400ms;

} // namespace

bool ZQTableView::onTouch(const TouchEvent& event, TableViewRow* row) {
    if (event.phase == TouchPhase::began) {
        press(event, row);
    } else if (drag_ && drag_->id == event.id) {
        if (event.isLifted())
            return release(event);
        dragTo(event.position.y);
    }
    return true;
}

void ZQTableView::press(const TouchEvent& event, TableViewRow* row) {
    stopMoving();
    display().touches().setFocus(*event.target, event.id);
    drag_ = {event.id, row, event.position.y, event.position.y};
    if (row)
        drag_->highlightAt = event.time + kHighlightDelay;

    // The listener reads drag_ without a check, so whatever empties drag_ must also disconnect or
    // replace the listener, as stopMoving() and release() do.
    everyFrame(event.time, [this, previous = offset_](Millis now, Millis passed) mutable {
        // Two frames with the same time would divide by zero; the speed then stays as it was.
        if (passed > 0ms)
            velocity_ = (offset_ - std::exchange(previous, offset_)) / passed.count();
        if (drag_->highlightAt && now > *drag_->highlightAt + engine::kTimeTolerance) {
            drag_->highlightAt.reset();
            highlight(drag_->row->item());
        }
    });
}

void ZQTableView::dragTo(double position) {
    drag_->highlightAt.reset();
    if (!keepsSelection_)
        highlight({});

    const double step = position - std::exchange(drag_->prevPos, position);
    // Judged before the step: a list that is already past an end follows at half pace, so 10 units
    // of finger move it 5.
    const bool isPastAnEnd = offset_ > options_.top || offset_ < endOffset();
    setOffset(offset_ + (isPastAnEnd ? step * kDamping : step));
}

bool ZQTableView::release(const TouchEvent& event) {
    const Drag drag = *std::exchange(drag_, std::nullopt);
    display().touches().releaseFocus(event.id);
    // Set up before onRelease runs, so that a scrollTo() from the callback replaces the glide.
    everyFrame(event.time, [this](Millis, Millis passed) { scrollList(passed); });

    bool isClaimed = true;
    if (drag.row && drag.row->contentBounds().contains(event.position) &&
        std::abs(event.position.y - drag.startPos) < kTapReach) {
        highlight(drag.row->item());
        if (options_.onRelease)
            isClaimed = options_.onRelease(event, drag.row->item());
    }
    if (!keepsSelection_)
        highlight({});
    return isClaimed;
}

void ZQTableView::scrollList(Millis passed) {
    // The lines below still run after this, without speed: they round the offset down to a whole
    // unit and start the slide back where one is due.
    if (std::abs(velocity_) < kRestSpeed)
        stopMoving();
    velocity_ *= kGlideFriction;
    setOffset(std::floor(offset_ + velocity_ * passed.count()));

    // A list that is longer than its view may come to rest up to half a row past its end.
    const double allowance = length_ > viewSize_ ? options_.rowSize / 2 : 0;
    if (offset_ > 0)
        slideTo(0, kBounceTime);
    else if (offset_ < endOffset() - allowance)
        slideTo(std::ceil(endOffset()), kBounceTime);
}

void ZQTableView::scrollTo(double offset, Millis time) {
    slideTo(std::clamp(offset, endOffset(), 0.0), time);
}

void ZQTableView::slideTo(double offset, Millis time) {
    stopMoving();
    tween_ = transition_.animate(
        *this, {.time = time, .transition = engine::easing::outQuad},
        [this, from = offset_, offset](double share) { setOffset(std::lerp(from, offset, share)); });
}

void ZQTableView::everyFrame(Millis since, std::function<void(Millis now, Millis passed)> step) {
    frames_.disconnect();
    frames_ = display().runtime().bus.addEventListener(
        engine::kFrameEvent, *this, [since, step = std::move(step)](const engine::FrameEvent& frame) mutable {
            step(frame.time, frame.time - std::exchange(since, frame.time));
        });
}

// A finger that holds the list loses it.
void ZQTableView::stopMoving() {
    frames_.disconnect();
    tween_.cancel();
    velocity_ = 0;
    if (std::exchange(drag_, std::nullopt) && !keepsSelection_)
        highlight({});
}

} // namespace zq
