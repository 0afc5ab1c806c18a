// What a recipe comes to: notes on a time line, and how to finish their mix.
#pragma once

#include <stdexcept>
#include <vector>

namespace dozen::sounds {

constexpr int kSampleRate = 44100;

/// Mono sound at `kSampleRate`; full scale is 1.
using Samples = std::vector<float>;

struct Instrument;

/// Times are in seconds. Pitches are in semitones, with middle C (C4) at 60.
struct Note {
  const Instrument* instrument = nullptr;
  double start = 0;
  double length = 0;  ///< How long it is held; the instrument's release follows.
  double pitch = 0;
  double glide = 0;  ///< Semitones that the pitch moves over `length`.
  double gain = 1;
};

struct Score {
  std::vector<Note> notes;
  double loopSeconds = 0;  ///< 0 for an effect, which lasts until it has died away.
  double room = 0;         ///< Reverberation, from 0 (dry) to 1 (a hall).
  double peakDb = 0;       ///< The level of the loudest sample, in dBFS.
};

/// A mistake in a recipe, worded for its author.
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dozen::sounds
