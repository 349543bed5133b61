#pragma once

namespace tolvo {

/// Maps the share of the time gone, 0 to 1, to the share of the way made.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double outCubic(double t);
double inOutQuart(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double inCirc(double t);
double outCirc(double t);
double inOutCirc(double t);
double inBack(double t);
double outBack(double t);
double inElastic(double t);
double outElastic(double t);
double outBounce(double t);

}  // namespace easing
}  // namespace tolvo
