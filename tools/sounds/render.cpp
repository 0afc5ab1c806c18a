#include "tools/sounds/render.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/sounds/instruments.h"

namespace dozen::sounds {
namespace {

/// Delays in samples. They are primes, so that the echoes do not pile up into a tone.
constexpr std::array<size_t, 6> kEchoDelays = {1217, 1399, 1553, 1741, 1907, 2111};
constexpr std::array<size_t, 3> kDiffuserDelays = {557, 331, 127};
constexpr float kDiffusion = 0.6f;
/// How much treble the walls swallow at each echo.
constexpr float kDamping = 0.45f;
/// Seconds for the echoes to fall by 60 dB, in the smallest and the largest room.
constexpr double kShortestDecay = 0.3;
constexpr double kLongestDecay = 2.8;
constexpr double kWettest = 0.16;

/// An effect is over once it stays under this share of its peak.
constexpr float kTailLevel = 0.003f;
constexpr size_t kFadeOutSamples = kSampleRate / 100;

/// Keeps a dying echo out of the denormal range, where arithmetic is very slow.
float Flushed(float sample) { return std::abs(sample) < 1e-12f ? 0 : sample; }

/// Parallel comb filters for the echoes, then all-pass filters that blur them.
void AddRoom(double room, Samples& mix) {
  const double decay = std::lerp(kShortestDecay, kLongestDecay, room);
  mix.resize(mix.size() + static_cast<size_t>(decay * kSampleRate));

  Samples wet(mix.size());
  for (size_t delay : kEchoDelays) {
    const auto feedback = static_cast<float>(std::pow(0.001, delay / (decay * kSampleRate)));
    Samples line = mix;
    float dulled = 0;
    for (size_t i = delay; i < mix.size(); ++i) {
      dulled = Flushed(dulled * kDamping + line[i - delay] * (1 - kDamping));
      line[i] += dulled * feedback;
      wet[i] += dulled;
    }
  }
  for (size_t delay : kDiffuserDelays) {
    Samples line(wet.size());
    for (size_t i = 0; i < wet.size(); ++i) {
      const float delayed = i < delay ? 0 : line[i - delay];
      line[i] = Flushed(wet[i] + kDiffusion * delayed);
      wet[i] = delayed - kDiffusion * line[i];
    }
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * room * kWettest;
}

float Peak(const Samples& mix) {
  float peak = 0;
  for (float sample : mix) peak = std::max(peak, std::abs(sample));
  return peak;
}

void WrapTail(size_t length, Samples& mix) {
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void TrimTail(Samples& mix) {
  const float threshold = Peak(mix) * kTailLevel;
  size_t audible = mix.size();
  while (audible > 0 && std::abs(mix[audible - 1]) < threshold) --audible;
  mix.resize(audible + kFadeOutSamples);
  for (size_t i = 0; i < kFadeOutSamples; ++i)
    mix[mix.size() - 1 - i] *= static_cast<float>(i) / kFadeOutSamples;
}

}  // namespace

Samples Render(const Score& score) {
  Samples mix;
  for (const Note& note : score.notes) Play(note, mix);
  if (score.room > 0) AddRoom(score.room, mix);
  if (score.loopSeconds > 0) {
    WrapTail(std::lround(score.loopSeconds * kSampleRate), mix);
  } else {
    TrimTail(mix);
  }
  const double scale = std::pow(10, score.peakDb / 20) / Peak(mix);
  for (float& sample : mix) sample *= scale;
  return mix;
}

}  // namespace dozen::sounds
