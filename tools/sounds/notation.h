// The words that recipes are written in: numbers, pitches and chords. A bad one throws `RecipeError`.
#pragma once

#include <string_view>
#include <vector>

namespace dozen::sounds {

/// The stretches of `text` between separators, less the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// `value` itself, when it lies from `lowest` to `highest`. `what` names it in the error.
double InRange(std::string_view what, double value, double lowest, double highest);

double ParseNumber(std::string_view what, std::string_view text, double lowest, double highest);

/// A note name ("C4", "F#5", "Bb3") or a frequency in hertz ("440"), in semitones.
double ParsePitch(std::string_view text);

double Hertz(double pitch);

class Chord {
 public:
  /// From a symbol such as "C", "F#m" or "Bbmaj7".
  explicit Chord(std::string_view symbol);

  /// The pitch of degree 1, 3, 5, 7, 8, 9, 10 or 12 over the root that is nearest the C of `octave`.
  int Degree(int degree, int octave) const;

  /// Three tones close around the C of `octave`, so that one chord moves smoothly to the next.
  /// A four-tone chord leaves its root to the bass.
  std::vector<int> Voicing(int octave) const;

 private:
  int root_;
  std::vector<int> intervals_;
};

}  // namespace dozen::sounds
