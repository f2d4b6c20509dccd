#pragma once

namespace engine {

/// Maps the share of a tween's time that has passed, 0 to 1, to the share of the way that it has come.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);

} // namespace easing
} // namespace engine
