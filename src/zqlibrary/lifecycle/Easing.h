#pragma once

#include "engine/display/Easing.h"

/// The 31 curves of the library's tweens.
namespace zq::easing {

// The engine has the linear, quadratic and exponential ones.
using namespace engine::easing;

double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double inQuart(double t);
double outQuart(double t);
double inOutQuart(double t);
double inQuint(double t);
double outQuint(double t);
double inOutQuint(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inCirc(double t);
double outCirc(double t);
double inOutCirc(double t);
double inElastic(double t);
double outElastic(double t);
double inOutElastic(double t);
double inBack(double t);
double outBack(double t);
double inOutBack(double t);
double inBounce(double t);
double outBounce(double t);
double inOutBounce(double t);

/// The curve on which a bouncing tween goes back: "out" for "in", "in" for "out", and any other for itself.
engine::Easing mirror(engine::Easing curve);

} // namespace zq::easing
