/*
 * Turns linear progress into eased progress. Only the ease-in form of each curve is written out;
 * the other two forms are mirrored from it.
 */
#include "engine/easing.h"

#include <cmath>

#include "engine/geometry.h"

namespace dozen {
namespace {

// The order must match the triples in `Ease`, because values are converted by division.
enum class Curve { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };
enum class End { In, Out, Both };
constexpr int kEndsPerCurve = 3;

// Four parabolas that meet at height 1, each shallower than the one before.
float BounceOut(float t) {
  constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
  const auto arc = [&](float middle, float depth) {
    return kSteepness * std::pow(t - middle / kSpan, 2.f) + 1 - depth;
  };
  if (t < 1 / kSpan) return arc(0, 1);
  if (t < 2 / kSpan) return arc(1.5f, 1 / 4.f);
  if (t < 2.5f / kSpan) return arc(2.25f, 1 / 16.f);
  return arc(2.625f, 1 / 64.f);
}

float EaseIn(Curve curve, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (curve) {
    case Curve::Sine: return 1 - std::cos(t * kPi / 2);
    case Curve::Quad: return t * t;
    case Curve::Cubic: return t * t * t;
    case Curve::Quart: return t * t * t * t;
    // At 0 this is still about 0.001; `Eased` supplies the exact ends.
    case Curve::Expo: return std::exp2(10 * (t - 1));
    case Curve::Circ: return 1 - std::sqrt(1 - t * t);
    case Curve::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Curve::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Curve::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;

  // `InOutCubic` is 8: 8 / 3 picks `Cubic` and 8 % 3 picks `Both`. `Linear` has no triple, so it
  // has already returned.
  const auto curve = static_cast<Curve>(static_cast<int>(ease) / kEndsPerCurve);
  switch (static_cast<End>(static_cast<int>(ease) % kEndsPerCurve)) {
    case End::In: return EaseIn(curve, progress);
    case End::Out: return 1 - EaseIn(curve, 1 - progress);
    case End::Both: break;
  }
  // For `InOutQuad` at 0.75 this is 1 - 0.25 / 2 = 0.875.
  return progress < 0.5f ? EaseIn(curve, 2 * progress) / 2 : 1 - EaseIn(curve, 2 - 2 * progress) / 2;
}

}  // namespace dozen
