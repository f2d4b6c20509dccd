/*
 * Checks easing curves and tweens by moving a box on a test stage and comparing its properties and
 * a log of callback labels. Apart from the easing checks, the tests share one fixture: they start
 * tweens directly or through keyed controls, advance the rig's clock with wait or step, then read
 * the box and the log. Times and values are chosen so that each expected number can be worked out
 * by hand.
 */
#include "engine/display/Shapes.h"
#include "support/LibraryRig.h"
#include "zqlibrary/lifecycle/TransitionControls.h"
#include "zqlibrary/lifecycle/ZQTransition.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using engine::LoopDirection;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kClose = 1e-6;

TEST(Easing, EveryFamilyFollowsItsCurve) {
    using namespace easing;
    // Worked out from the textbook equations: "in" and "out" at 0.3, "inOut" at 0.2 and 0.7.
    const struct {
        engine::Easing in, out, inOut;
        // The quad row, for instance, is 0.3 * 0.3 = 0.09, 1 - 0.7 * 0.7 = 0.51, 2 * 0.2 * 0.2 =
        // 0.08 and 1 - 2 * 0.3 * 0.3 = 0.82.
        std::array<double, 4> values;
    } families[] = {
        {inQuad, outQuad, inOutQuad, {0.09, 0.51, 0.08, 0.82}},
        {inCubic, outCubic, inOutCubic, {0.027, 0.657, 0.032, 0.892}},
        {inQuart, outQuart, inOutQuart, {0.0081, 0.7599, 0.0128, 0.9352}},
        {inQuint, outQuint, inOutQuint, {0.00243, 0.83193, 0.00512, 0.96112}},
        {inExpo, outExpo, inOutExpo, {0.007812, 0.875, 0.007812, 0.96875}},
        {inSine, outSine, inOutSine, {0.108993, 0.45399, 0.095492, 0.793893}},
        {inCirc, outCirc, inOutCirc, {0.046061, 0.714143, 0.041742, 0.9}},
        {inElastic, outElastic, inOutElastic, {-0.003906, 0.875, -0.003906, 0.976061}},
        {inBack, outBack, inOutBack, {-0.0802, 0.907132, -0.092556, 1.078833}},
        {inBounce, outBounce, inOutBounce, {0.069375, 0.680625, 0.11375, 0.955}},
    };
    for (const auto& [in, out, inOut, values] : families) {
        // The rows carry no name, so a failure is told apart by the first expected value of its
        // row.
        SCOPED_TRACE(values[0]);
        EXPECT_THAT((std::array{in(0.3), out(0.3), inOut(0.2), inOut(0.7)}),
                    testing::Pointwise(testing::DoubleNear(kClose), values));
        for (const auto curve : {in, out, inOut}) {
            EXPECT_NEAR(curve(0), 0, 1e-12);
            EXPECT_NEAR(curve(1), 1, 1e-12);
        }
        // The curves themselves are compared, not samples of them, so mirror has to return the
        // library's own opposite curve; an inOut curve is symmetric and comes back as itself.
        EXPECT_THAT((std::array{mirror(in), mirror(out), mirror(inOut)}), ElementsAre(out, in, inOut));
    }
}

class TransitionsTest : public testing::Test, public support::LibraryRig {
protected:
    // Must stay declared before controls, which is built from it.
    ZQTransitionImproved& tweens = library().tweens;
    TransitionControls controls{tweens};
    engine::Rect& box = stage().add<engine::Rect>(display(), Bounds::around({}, {10, 10}));
    std::vector<std::string> calls;

    std::function<void()> recorder(std::string label) {
        return [this, label = std::move(label)] { calls.push_back(label); };
    }
    TransitionFraction fraction(double share, std::string label) {
        return {share, [this, label = std::move(label)](double) { calls.push_back(label); }};
    }
};

TEST_F(TransitionsTest, EachOptionMovesItsOwnProperty) {
    const auto values = [this] {
        return std::array{box.x,          box.y,          box.width(),     box.height(), box.xScale,
                          box.yScale,     box.alpha,      box.rotation,    box.maskX,    box.maskY,
                          box.maskScaleX, box.maskScaleY, box.maskRotation};
    };
    // The options are given by position, in the order of the array in values, so reordering the
    // option fields breaks this call. Without a time the tween lasts 500ms: halfway, width stands
    // at 10 + (16 - 10) / 2 = 13.
    tweens.to(*this, box, {2, 4, 16, 18, 3, 5, 0, 6, 8, 10, 7, 9, 12});
    wait(250ms);
    EXPECT_THAT(values(), testing::Pointwise(testing::DoubleNear(kClose),
                                             {1., 2., 13., 14., 2., 3., .5, 3., 4., 5., 4., 5., 6.}));
    wait(250ms);
    EXPECT_THAT(values(), ElementsAre(2, 4, 16, 18, 3, 5, 0, 6, 8, 10, 7, 9, 12));
}

TEST_F(TransitionsTest, ItStartsFromTheValuesAtItsCreationAndSkipsPausedTime) {
    const Transition tween = tweens.to(*this, box,
                                       {.x = 100,
                                        .delay = 200ms,
                                        .onStart = recorder("start"),
                                        .onComplete = recorder("complete"),
                                        .onStop = recorder("stop")});
    // The tween took its start, x = 0, when it was made. This write shows during the delay and is
    // dropped once movement begins: after 100ms of 500ms x is 20.
    box.x = 77;
    wait(200ms);
    EXPECT_EQ(box.x, 77);
    EXPECT_THAT(calls, IsEmpty());

    wait(100ms);
    tweens.pauseAll();
    wait(2s);
    EXPECT_NEAR(box.x, 20, kClose);
    EXPECT_TRUE(tween.isPaused());

    tweens.resumeAll();
    tween.setTimeScale(2);
    // 400ms of the tween are left, which take 200ms at double speed. Eleven steps fall short of
    // that and the twelfth finishes it, calling complete before stop.
    step(11);
    EXPECT_THAT(calls, ElementsAre("start"));
    step();
    EXPECT_THAT(calls, ElementsAre("start", "complete", "stop"));
    EXPECT_EQ(box.x, 100);
}

TEST_F(TransitionsTest, FromJumpsAtOnceAndComesBack) {
    box.setPosition({5, 5});
    // With delta the values are offsets: x jumps to 5 + 10 = 15 and returns to 5. The zero-time
    // tween below also shows its starting value, y = 10, until the next step.
    tweens.from(*this, box, {.x = 10, .maskX = 3, .delta = true});
    tweens.from(*this, box, {.y = 10, .time = 0ms});
    EXPECT_THAT((std::array{box.x, box.y, box.maskX}), ElementsAre(15, 10, 3));
    step();
    EXPECT_EQ(box.y, 5);
    wait(500ms);
    EXPECT_THAT((std::array{box.x, box.maskX, box.alpha}), ElementsAre(5, 0, 1));
}

TEST_F(TransitionsTest, LoopsStartOverOrGoBackOnTheMirroredCurve) {
    tweens.to(*this, box,
              {.x = 100,
               .time = 100ms,
               .transition = easing::inQuad,
               .loopCount = 27,
               .loopDirection = LoopDirection::bounce,
               .onComplete = recorder("bounced")});
    tweens.to(*this, box,
              {.y = 100,
               .time = 100ms,
               .transition = easing::inQuad,
               .loopCount = kLoopForever,
               .onComplete = recorder("endless")});
    tweens.to(*this, box,
              {.rotation = 100,
               .time = 100ms,
               .transition = easing::inQuad,
               .transitionBounce = easing::linear,
               .loopCount = 1,
               .loopDirection = LoopDirection::bounce});
    // Each tween is halfway through its second run. Coming back, x follows the mirrored curve and
    // has covered outQuad(0.5) = 0.75 of the way from 100 to 0. y starts over with inQuad(0.5) =
    // 0.25, and rotation has a linear return curve of its own.
    wait(150ms);
    EXPECT_NEAR(box.x, 25, kClose);
    EXPECT_NEAR(box.y, 25, kClose);
    EXPECT_NEAR(box.rotation, 50, kClose);
    // 27 repeats make 28 runs, 2800ms in all, and this wait ends at 2750ms. An even number of
    // bounced runs finishes where it began, at x = 0.
    wait(2600ms);
    EXPECT_THAT(calls, IsEmpty());
    wait(50ms);
    EXPECT_THAT(calls, ElementsAre("bounced"));
    EXPECT_EQ(box.x, 0);
}

TEST_F(TransitionsTest, FractionsAreCalledOnceInEachRunThatReachesThem) {
    // Fractions are called in order of time, not of listing. Reaching 1 belongs to the last run,
    // as the first ends in loop instead, and 1.5 lies past the end.
    tweens.to(*this, box,
              {.time = 100ms,
               .loopCount = 1,
               .onFrac = {fraction(1.5, "never"), fraction(1, "whole"), fraction(0.5, "half")},
               .onLoop = recorder("loop"),
               .onComplete = recorder("complete")});
    wait(50ms);
    EXPECT_THAT(calls, ElementsAre("half"));
    wait(1s);
    EXPECT_THAT(calls, ElementsAre("half", "loop", "half", "whole", "complete"));
}

TEST_F(TransitionsTest, ItDrivesBodiesJointsAndCurves) {
    // The duration tells where on the curve the tween begins: 500ms of tweening take t from 1000
    // to 1500, which is the x read below.
    const ParametrizedCurve path{1s, [](Millis t) { return Point{t.count(), 7}; }};
    tweens.to(*this, box, {.vx = 9, .targetX = 9, .parametrizedCurve = path}); // no body yet, and no joint
    wait(500ms);
    EXPECT_EQ(box.position(), (Point{1500, 7}));

    engine::Body& body = engine().physics.addBody(box);
    engine::TargetJoint& joint = engine().physics.addTargetJoint(body, {30, 60});
    body.setLinearVelocity({30, 60});
    // vx is an offset here, so it goes from 30 to 60, and a curve that yields the zero point
    // leaves the box where it stood.
    tweens.to(*this, box,
              {.vx = 30, .parametrizedCurve = {0s, [](Millis) { return Point(); }}, .delta = true});
    tweens.to(*this, joint, {.x = 1, .targetY = 120});
    wait(500ms);
    EXPECT_EQ(box.position(), (Point{1500, 7}));
    EXPECT_EQ(body.linearVelocity(), (Point{60, 60}));
    EXPECT_EQ(joint.target(), (Point{30, 120}));

    tweens.to(*this, joint, {.parametrizedCurveTarget = path});
    wait(500ms);
    EXPECT_NEAR(joint.target().x, 1500, 1e-3);
}

TEST_F(TransitionsTest, ALostTargetWarnsAndALostOwnerDoesNot) {
    // The box is both owner and target, so its removal ends this tween without a callback. The
    // next tween is owned by the fixture and loses just its target, which brings the warning and
    // stop, but not complete.
    tweens.to(box, box, {.x = 1, .onComplete = recorder("own complete"), .onStop = recorder("own stop")});
    tweens.to(*this, box,
              {.x = 1,
               .onStart = [&] { box.removeSelf(); },
               .onComplete = recorder("complete"),
               .onStop = recorder("stop")});
    console.clear();
    wait(1s);
    EXPECT_THAT(calls, ElementsAre("stop"));
    EXPECT_THAT(console, ElementsAre("Transition Warning: Object Missing. Cancelling transition."));
}

TEST_F(TransitionsTest, EveryCancelCallsOnStopButNeverFromInsideIt) {
    controls.startTransition("a", box, {.x = 1, .onStop = [&] {
                                            calls.emplace_back("a");
                                            controls.cancelTransition("a");
                                        }});
    controls.startTransition(box, {.y = 1, .onStop = recorder("b")});
    controls.startTransition(box, {.y = 1, .onStop = recorder("c")});
    controls.cancelTransition("a");
    tweens.cancelAll();
    controls.cancelAllTransitions();
    // c before b shows that tweens.cancelAll starts from the newest, while the controls end with b
    // before c. A tween already cancelled calls onStop again at a further cancel, but the cancel
    // made inside a's own onStop adds no call.
    EXPECT_THAT(calls, ElementsAre("a", "c", "b", "a", "b", "c"));
    wait(1s);
    EXPECT_EQ(box.position(), Point());
}

TEST_F(TransitionsTest, AKeyHoldsOneTweenAtATime) {
    controls.startTransition("move", box,
                             {.x = -100, .onComplete = recorder("never"), .onStop = recorder("replaced")});
    // Completion starts a new tween under the key that is just finishing, so clearing the finished
    // one must not take the new one with it. The two need 500ms each, which the 1s wait after the
    // resume covers.
    controls.startTransition(
        "move", box, {.x = 100, .onComplete = [&] { controls.startTransition("move", box, {.x = 200}); }});
    controls.keepTransition("", tweens.from(controls, box, {.y = 100}));
    controls.pauseTransition("move");
    wait(500ms);
    EXPECT_EQ(box.position(), Point());

    controls.resumeAllTransitions();
    wait(1s);
    EXPECT_EQ(box.x, 200);
    EXPECT_THAT(calls, ElementsAre("replaced"));
    EXPECT_FALSE(controls.hasTransition("move"));
    EXPECT_THROW(controls.startTransition({.x = 1}), engine::Error);
}

TEST_F(TransitionsTest, PlainTweensAreCancelledByKeyOrAllAtOnce) {
    struct : PlainTransitionControls {
    } plain;
    ZQTransition& transition = library().transition;
    // The last argument keeps a tween out of the list that transition.cancelAll goes through. That
    // call therefore stops just the from tween, leaving x at the 9 it jumped to; spared finishes,
    // and late is cancelled after 1s of its 2s.
    plain.startTransition("key", transition.to(*this, box, {.onComplete = recorder("replaced")}, false));
    plain.startTransition("key", transition.to(*this, box, {.onComplete = recorder("spared")}, false));
    plain.startTransition(transition.to(*this, box, {.time = 2s, .onComplete = recorder("late")}, false));
    transition.from(*this, box, {.x = 9, .onComplete = recorder("listed")});
    transition.cancelAll();
    wait(1s);
    plain.cancelAllTransitions();
    wait(2s);
    EXPECT_THAT(calls, ElementsAre("spared"));
    EXPECT_EQ(box.x, 9);
}

} // namespace
} // namespace zq
