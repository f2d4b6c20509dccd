/*
 * Computes easing curves over 0 to 1, the in-out ones by running an in curve and then an out
 * curve, each at half size.
 */
#include "engine/display/Easing.h"

#include <cmath>

namespace engine::easing {

double linear(double t) {
    return t;
}

double inQuad(double t) {
    return t * t;
}

double outQuad(double t) {
    return t * (2 - t);
}

double inOutQuad(double t) {
    return t < 0.5 ? inQuad(2 * t) / 2 : (1 + outQuad(2 * t - 1)) / 2;
}

double inExpo(double t) {
    // At 0 the power alone would give about 0.001, so the start is pinned to 0, which also makes
    // outExpo end at exactly 1.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double outExpo(double t) {
    return 1 - inExpo(1 - t);
}

double inOutExpo(double t) {
    return t < 0.5 ? inExpo(2 * t) / 2 : (1 + outExpo(2 * t - 1)) / 2;
}

} // namespace engine::easing
