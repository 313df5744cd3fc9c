#pragma once

namespace engine {

/// Maps the elapsed share of a motion, 0 to 1, to the share covered. May overshoot in between.
using EaseFunction = float (*)(float);

namespace easing {

float linear(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float quartIn(float t);
float quartOut(float t);
float quartInOut(float t);
float quintIn(float t);
float quintOut(float t);
float quintInOut(float t);
float circleIn(float t);
float circleOut(float t);
float circleInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

/// These swing with a period of 0.3.
float elasticIn(float t);
float elasticOut(float t);
float elasticInOut(float t);

} // namespace easing
} // namespace engine
