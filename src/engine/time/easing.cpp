/*
 * Curves from 0 to 1 that may leave that range on the way, as the back and elastic ones do. Most
 * ease-in forms are written out and give the other forms through two helpers, which mirror a curve
 * or join two halves of it. They keep no state, so a plain function pointer is enough to pass one
 * to a tween.
 */
#include "engine/time/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tolvo::easing {
namespace {

double reversed(Easing curve, double t) {
    return 1 - curve(1 - t);
}

double bothEnds(Easing easeIn, double t) {
    return t < 0.5 ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace

double linear(double t) {
    return t;
}

double inQuad(double t) {
    return t * t;
}

double outQuad(double t) {
    return reversed(inQuad, t);
}

double inOutQuad(double t) {
    return bothEnds(inQuad, t);
}

double outCubic(double t) {
    return 1 - std::pow(1 - t, 3);
}

double inOutQuart(double t) {
    return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(1 - t, 4);
}

double inSine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double outSine(double t) {
    return reversed(inSine, t);
}

double inOutSine(double t) {
    return bothEnds(inSine, t);
}

// The power alone would start at 2^-10, about 0.001, so 0 is set apart to begin without a jump.
double inExpo(double t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double outExpo(double t) {
    return reversed(inExpo, t);
}

double inOutExpo(double t) {
    return bothEnds(inExpo, t);
}

// Needs t no greater than 1, or the root is taken of a negative number.
double inCirc(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double outCirc(double t) {
    return reversed(inCirc, t);
}

double inOutCirc(double t) {
    return bothEnds(inCirc, t);
}

// Goes back to about -0.1 near t = 0.42 before it sets off.
double inBack(double t) {
    constexpr double kTenthOvershoot = 1.70158;
    return t * t * ((kTenthOvershoot + 1) * t - kTenthOvershoot);
}

double outBack(double t) {
    return reversed(inBack, t);
}

// The cosine is 1 at t = 1, so the swing ends on the target; at 0.85 it is -1 and the result about
// -0.35.
double inElastic(double t) {
    constexpr double kPeriod = 0.3;
    return inExpo(t) * std::cos((1 - t) * 2 * std::numbers::pi / kPeriod);
}

double outElastic(double t) {
    return reversed(inElastic, t);
}

double outBounce(double t) {
    // A fall that takes one unit of time, then three hops, each half as long as the last.
    constexpr std::array kHalfHops{0.5, 0.25, 0.125};
    constexpr double kWholeTime = 2.75;
    double time = t * kWholeTime;
    if (time < 1) return time * time;
    time -= 1;
    for (const double half : kHalfHops) {
        // A parabola that touches 1 at both ends of the hop. At t = 0.6 the first hop is 0.65 in:
        // 1 - 0.25 + 0.0225 = 0.7725.
        if (time < 2 * half) return 1 - half * half + (time - half) * (time - half);
        time -= 2 * half;
    }
    return 1;
}

}  // namespace tolvo::easing
