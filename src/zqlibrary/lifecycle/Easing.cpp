/*
 * Computes the tween curves as plain functions from a share of the time to a share of the way.
 * Most families write out just their "in" formula; reversed() turns it into the "out" curve and
 * joined() into the "in-out" one. Bounce goes the other way, with its "out" curve as the formula.
 * The curves keep no state, and mirror() pairs them by comparing the functions themselves.
 */
#include "zqlibrary/lifecycle/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace zq::easing {
namespace {

using engine::Easing;
using std::numbers::pi;

constexpr double kOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

/// The "out" curve of a family is its "in" curve run backwards, and the other way round.
double reversed(Easing curve, double t) {
    // outCubic(0.5) is 1 - 0.5 cubed, or 0.875.
    return 1 - curve(1 - t);
}

/// An "in" curve to the middle, and its reverse from there.
double joined(Easing in, double t) {
    // The halves meet at 0.5 because an "in" curve ends at 1. For inOutCubic at 0.75: 1 - in(0.5)
    // / 2 = 0.9375.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double elastic(double t, double period) {
    // The start must be exact: with a period of 0.3 the formula gives about -0.0005 at 0.
    if (t == 0 || t == 1)
        return t;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

double back(double t, double overshoot) {
    // Negative until t passes overshoot / (overshoot + 1), so the tween first backs away from its
    // goal.
    return t * t * ((overshoot + 1) * t - overshoot);
}

} // namespace

// clang-format off
double inCubic(double t) { return t * t * t; }
double outCubic(double t) { return reversed(inCubic, t); }
double inOutCubic(double t) { return joined(inCubic, t); }

double inQuart(double t) { return t * t * t * t; }
double outQuart(double t) { return reversed(inQuart, t); }
double inOutQuart(double t) { return joined(inQuart, t); }

double inQuint(double t) { return t * t * t * t * t; }
double outQuint(double t) { return reversed(inQuint, t); }
double inOutQuint(double t) { return joined(inQuint, t); }

double inSine(double t) { return 1 - std::cos(t * pi / 2); }
double outSine(double t) { return reversed(inSine, t); }
double inOutSine(double t) { return joined(inSine, t); }

double inCirc(double t) { return 1 - std::sqrt(1 - t * t); }
double outCirc(double t) { return reversed(inCirc, t); }
double inOutCirc(double t) { return joined(inCirc, t); }

double inElastic(double t) { return elastic(t, kElasticPeriod); }
double outElastic(double t) { return reversed(inElastic, t); }
double inOutElastic(double t) { return joined([](double u) { return elastic(u, 1.5 * kElasticPeriod); }, t); }

double inBack(double t) { return back(t, kOvershoot); }
double outBack(double t) { return reversed(inBack, t); }
double inOutBack(double t) { return joined([](double u) { return back(u, 1.525 * kOvershoot); }, t); }

double inBounce(double t) { return reversed(outBounce, t); }
double inOutBounce(double t) { return joined(inBounce, t); }
// clang-format on

double outBounce(double t) {
    // One fall and three ever smaller hops, each a parabola around its own peak.
    const double s = t * 2.75;
    // Neighbouring pieces meet at 1: at s = 2 the second gives 0.25 + 0.75 and the third 0.0625 +
    // 0.9375.
    const auto hop = [s](double peak, double base) { return (s - peak) * (s - peak) + base; };
    if (s < 1)
        return hop(0, 0);
    if (s < 2)
        return hop(1.5, 0.75);
    if (s < 2.5)
        return hop(2.25, 0.9375);
    return hop(2.625, 0.984375);
}

Easing mirror(Easing curve) {
    static constexpr std::pair<Easing, Easing> kFamilies[] = {
        {inQuad, outQuad}, {inCubic, outCubic},  {inQuart, outQuart}, {inQuint, outQuint},
        {inExpo, outExpo}, {inSine, outSine},    {inCirc, outCirc},   {inElastic, outElastic},
        {inBack, outBack}, {inBounce, outBounce}};
    for (const auto& [in, out] : kFamilies) {
        if (curve == in)
            return out;
        if (curve == out)
            return in;
    }
    // Curves made by joined() are their own reverse, so they need no entry.
    return curve;
}

} // namespace zq::easing
