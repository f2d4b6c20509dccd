/*
 * Runs a button through two states, enabled and cooling down. Entering the second shows the
 * disabled look and slides the fill along its track; the end of the slide feeds `restore` back
 * into the state machine, which enables the button again. An early restore() takes the same way.
 */
#include "zqlibrary/ui/widgets/ZQTimedButton.h"

#include "zqlibrary/media/Images.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace zq {

ZQTimedButton::ZQTimedButton(Images& images, ZQTransitionImproved& tweens, ZQStyle& style,
                             const TimedButtonOptions& options)
    : Group(images.display()),
      TransitionControls(tweens),
      ZQStateMachine(definitionFor(this)),
      delayTime(options.delayTime),
      button_(insert(style.newStateButton(
          {.states = {{.button = options.enabledButtonParams}, {.button = options.disabledButtonParams}}}))),
      fillGroup_(add<FillGroup>(images, std::span(&options.fillImage, 1), std::nullopt, options.fillMask,
                                Point{options.fillOffsetX, options.fillOffsetY})),
      track_(SlideTrack::entering({options.fillInitialOffsetX, options.fillInitialOffsetY},
                                  {options.fillFinalOffsetX, options.fillFinalOffsetY},
                                  fillGroup_.imageSize(), options.orientation)) {
    if (!fillGroup_.hasMask())
        fail("ZQTimedButton", "new", "fillMask is needed");
    button_.setReferencePoint(ReferencePoint::center);
    button_.setPosition({});
    // Comes last, because the state hooks use button_ and fillGroup_.
    resetState();
}

// Called while the bases are being built, when the members of `self` do not exist yet. The hooks
// may only store the pointer here and use it later.
ZQTimedButton::Definition ZQTimedButton::definitionFor(ZQTimedButton* self) {
    using State = TimedButtonState;
    using Input = TimedButtonInput;
    return {.initialState = State::enabled,
            .states = {{State::enabled,
                        {.onEnter = [self] { self->enable(); },
                         .transitionTable = {{Input::delay, State::coolingDown}}}},
                       {State::coolingDown,
                        {.onEnter = [self] { self->coolDown(); },
                         .onExit = [self] { self->slide_.cancel(); },
                         .transitionTable = {{Input::restore, State::enabled}}}}}};
}

void ZQTimedButton::enable() {
    // States are numbered from 1 in the order of the constructor's list: 1 is enabled, 2 disabled.
    button_.setState(1);
    fillGroup_.isVisible = false;
}

void ZQTimedButton::coolDown() {
    button_.setState(2);
    fillGroup_.isVisible = true;
    makeDelayAnimation([this] { restore(); });
}

void ZQTimedButton::makeDelayAnimation(std::function<void()> onComplete) {
    // Each slide starts from the beginning of the track, wherever the last one left the image. A
    // changed delayTime counts from the next slide on.
    fillImage().setPosition(track_.start());
    slide_ = startTransition(
        fillImage(),
        {.x = track_.finalX, .y = track_.finalY, .time = delayTime, .onComplete = std::move(onComplete)});
}

} // namespace zq
