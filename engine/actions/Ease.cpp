/*
 * Computes the easing curves, each from the elapsed share alone. Apart from linear and bounce, a
 * shape is written out in its easing-in form, and mirrored() and inThenOut() derive the other two.
 * Bounce is written as easing out and mirrored into its In form.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float mirrored(EaseFunction curve, float t) {
    // Runs the curve from its end, upside down: quadOut(0.25) is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - curve(1 - t);
}

float inThenOut(EaseFunction easeIn, float t) {
    // Each half is the curve at half size: quadInOut gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5F ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

} // namespace

float linear(float t) {
    return t;
}

float quadIn(float t) {
    return t * t;
}

float cubicIn(float t) {
    return t * t * t;
}

float quartIn(float t) {
    return t * t * t * t;
}

float quintIn(float t) {
    return t * t * t * t * t;
}

float circleIn(float t) {
    // Needs t within -1 to 1, or the root is NaN.
    return 1 - std::sqrt(1 - t * t);
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponentialIn(float t) {
    // The power alone would give 1/1024 at 0 and start with a small jump.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float backIn(float t) {
    // Draws back by a tenth of the way.
    constexpr float kPull = 1.70158F;
    return t * t * ((kPull + 1) * t - kPull);
}

float elasticIn(float t) {
    constexpr float kPeriod = 0.3F;
    return exponentialIn(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

float bounceOut(float t) {
    // A fall, then three hops, each half as long as the one before. Time counts in falls.
    constexpr float kTotal = 2.75F;
    float sincePeak = t * kTotal;
    float reach = 1;
    // `reach` is the time from a peak to the floor, so the next peak comes after this fall and a
    // rise half as long. The fall and the hops add up to 1 + 1 + 0.5 + 0.25 = 2.75. At t = 0.6 the
    // time is 1.65, which is 0.15 past the first hop's peak, giving 1 - 0.25 + 0.0225 = 0.7725.
    for (int hop = 0; hop < 3 && sincePeak > reach; ++hop) {
        sincePeak -= reach + reach / 2;
        reach /= 2;
    }
    return 1 - reach * reach + sincePeak * sincePeak;
}

// clang-format off
float quadOut(float t)          { return mirrored(quadIn, t); }
float cubicOut(float t)         { return mirrored(cubicIn, t); }
float quartOut(float t)         { return mirrored(quartIn, t); }
float quintOut(float t)         { return mirrored(quintIn, t); }
float circleOut(float t)        { return mirrored(circleIn, t); }
float sineOut(float t)          { return mirrored(sineIn, t); }
float exponentialOut(float t)   { return mirrored(exponentialIn, t); }
float backOut(float t)          { return mirrored(backIn, t); }
float elasticOut(float t)       { return mirrored(elasticIn, t); }
float bounceIn(float t)         { return mirrored(bounceOut, t); }

float quadInOut(float t)        { return inThenOut(quadIn, t); }
float cubicInOut(float t)       { return inThenOut(cubicIn, t); }
float quartInOut(float t)       { return inThenOut(quartIn, t); }
float quintInOut(float t)       { return inThenOut(quintIn, t); }
float circleInOut(float t)      { return inThenOut(circleIn, t); }
float sineInOut(float t)        { return inThenOut(sineIn, t); }
float exponentialInOut(float t) { return inThenOut(exponentialIn, t); }
float backInOut(float t)        { return inThenOut(backIn, t); }
float elasticInOut(float t)     { return inThenOut(elasticIn, t); }
float bounceInOut(float t)      { return inThenOut(bounceIn, t); }
// clang-format on

} // namespace engine::easing
