#include "tools/sounds/instruments.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "tools/sounds/notation.h"

namespace dozen::sounds {

constexpr double kSteady = std::numeric_limits<double>::infinity();

/// A sine at `ratio` times the note's frequency, which falls to 1/e in `decay` seconds.
struct Partial {
  double ratio;
  double gain;
  double decay = kSteady;
};

/// Noise in a band around the note's frequency; a greater `width` is hissier, a smaller one whistles.
struct Noise {
  double gain = 0;
  double width = 1;
  double decay = kSteady;
};

/// A note starts `semitones` off its pitch and settles, to 1/e in `seconds`.
struct Bend {
  double semitones = 0;
  double seconds = 1;
};

struct Instrument {
  std::string_view name;
  double attack;   ///< Seconds; a shorter note shortens it.
  double release;  ///< Seconds.
  std::vector<Partial> partials;
  Noise noise;
  Bend bend;
};

namespace {

const std::vector<Instrument> kInstruments = {
    {"bell", 0.003, 0.5, {{1, 0.8, 0.7}, {2, 0.22, 0.35}, {3.01, 0.08, 0.18}, {4.2, 0.05, 0.07}}},
    {"chime", 0.002, 0.3, {{1, 0.6, 0.28}, {1.004, 0.25, 0.35}, {2.76, 0.12, 0.08}, {5.4, 0.04, 0.03}}},
    {"marimba", 0.002, 0.15, {{1, 1, 0.2}, {4, 0.22, 0.04}, {9.2, 0.04, 0.012}}},
    {"pluck",
     0.003,
     0.2,
     {{1, 0.7, 0.5}, {2, 0.32, 0.25}, {3, 0.16, 0.13}, {4, 0.08, 0.08}, {5, 0.04, 0.05}}},
    {"keys",
     0.006,
     0.3,
     {{1, 0.65, 1.2}, {1.002, 0.15, 1.4}, {2, 0.22, 0.6}, {3, 0.07, 0.3}, {7, 0.015, 0.05}}},
    {"flute",
     0.06,
     0.2,
     {{1, 0.55, 3}, {1.003, 0.08, 3}, {2, 0.1, 2}, {3, 0.04, 1}},
     {0.025, 0.2, 0.3},
     {-0.3, 0.05}},
    {"pad", 0.7, 1.0, {{1, 0.4}, {0.9965, 0.13}, {1.004, 0.13}, {2.002, 0.12}, {2.997, 0.04}}},
    {"bass", 0.012, 0.12, {{1, 0.8, 1.3}, {2, 0.3, 0.7}, {3, 0.1, 0.35}}},
    {"sine", 0.008, 0.04, {{1, 0.8}}},
    {"buzz", 0.01, 0.05, {{1, 0.7}, {2, 0.12}, {3, 0.2}, {5, 0.07}}},
    {"wood", 0.001, 0.03, {{1, 1, 0.018}, {2.4, 0.3, 0.008}}, {0.25, 0.8, 0.005}},
    {"bubble", 0.003, 0.04, {{1, 1, 0.045}, {2, 0.08, 0.02}}, {}, {-12, 0.018}},
    {"thud", 0.003, 0.08, {{1, 1, 0.07}, {2.1, 0.3, 0.035}}, {0.2, 1.2, 0.015}, {9, 0.015}},
    {"whoosh", 0.12, 0.12, {}, {0.7, 0.5}},
    {"shaker", 0.006, 0.04, {}, {0.7, 0.6, 0.03}},
    {"burst", 0.004, 0.25, {}, {0.9, 1.2, 0.14}},
};

constexpr double kPi = std::numbers::pi;
/// Partials above this would sound shrill, or fold back as false tones.
constexpr double kHighestPartialHz = 12000;
/// The noise filter is stable up to here at every instrument's width.
constexpr double kHighestNoiseHz = 6500;
/// Below this a partial cannot reach one step of a 16-bit sample.
constexpr double kInaudible = 1e-6;

/// The sine of `turns` (not negative) whole turns, from a table: rendering spends most of its time here.
double Sine(double turns) {
  constexpr size_t kSteps = 2048;
  static const auto kTable = [] {
    std::array<double, kSteps + 1> table;
    for (size_t i = 0; i <= kSteps; ++i) table[i] = std::sin(2 * kPi * i / kSteps);
    return table;
  }();
  const double position = turns * kSteps;
  const auto whole = static_cast<long>(position);
  const size_t i = whole % kSteps;
  return kTable[i] + (kTable[i + 1] - kTable[i]) * (position - whole);
}

/// What a level is multiplied by at each sample.
double FallPerSample(double decay) { return std::exp(-1 / (decay * kSampleRate)); }

/// Rises from 0 to 1 with no corner at either end.
double Ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// The note's frequency at each of `count` samples.
std::vector<double> Frequencies(const Note& note, size_t count) {
  const Bend& bend = note.instrument->bend;
  std::vector<double> hertz(count, Hertz(note.pitch));
  if (note.glide == 0 && bend.semitones == 0) return hertz;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    hertz[i] = Hertz(note.pitch + note.glide * std::min(t / note.length, 1.0) +
                     bend.semitones * std::exp(-t / bend.seconds));
  }
  return hertz;
}

void AddPartial(const Partial& partial, const std::vector<double>& hertz, Samples& voice) {
  if (partial.ratio > 1.5 && std::max(hertz.front(), hertz.back()) * partial.ratio > kHighestPartialHz)
    return;
  const double fall = FallPerSample(partial.decay);
  const double turnsPerHertz = partial.ratio / kSampleRate;
  double level = partial.gain;
  double turns = 0;
  for (size_t i = 0; i < voice.size() && level > kInaudible; ++i) {
    voice[i] += level * Sine(turns);
    turns += hertz[i] * turnsPerHertz;
    level *= fall;
  }
}

/// White noise through a state-variable band-pass filter, then a low-pass that takes off the hiss.
void AddNoise(const Noise& noise, const std::vector<double>& hertz, size_t seed, Samples& voice) {
  std::mt19937 random(seed);
  const double fall = FallPerSample(noise.decay);
  double level = noise.gain;
  double low = 0, band = 0, soft = 0;
  for (size_t i = 0; i < voice.size() && level > kInaudible; ++i) {
    const double white = 2.0 * random() / std::mt19937::max() - 1;
    const double tuning = 2 * std::sin(kPi * std::min(hertz[i], kHighestNoiseHz) / kSampleRate);
    low += tuning * band;
    band += tuning * (white - low - noise.width * band);
    soft += tuning * (band - soft);
    // A low or narrow band passes less of the noise; this keeps all equally loud.
    voice[i] += level * soft * std::sqrt(2 * noise.width / tuning);
    level *= fall;
  }
}

}  // namespace

const Instrument& FindInstrument(std::string_view name) {
  std::vector<std::string_view> known;
  for (const Instrument& instrument : kInstruments) {
    if (instrument.name == name) return instrument;
    known.push_back(instrument.name);
  }
  throw RecipeError(fmt::format("unknown instrument '{}' (there are {})", name, fmt::join(known, ", ")));
}

void Play(const Note& note, Samples& mix) {
  const Instrument& instrument = *note.instrument;
  const auto first = static_cast<size_t>(note.start * kSampleRate);
  const double seconds = note.length + instrument.release;

  Samples voice(static_cast<size_t>(seconds * kSampleRate));
  const std::vector<double> hertz = Frequencies(note, voice.size());
  for (const Partial& partial : instrument.partials) AddPartial(partial, hertz, voice);
  if (instrument.noise.gain > 0) AddNoise(instrument.noise, hertz, first, voice);

  const double attackSamples = std::min(instrument.attack, note.length) * kSampleRate;
  const double releaseSamples = instrument.release * kSampleRate;
  mix.resize(std::max(mix.size(), first + voice.size()));
  for (size_t i = 0; i < voice.size(); ++i) {
    mix[first + i] +=
        note.gain * voice[i] * Ease(i / attackSamples) * Ease((voice.size() - i) / releaseSamples);
  }
}

}  // namespace dozen::sounds
