/*
 * Turns the text of recipes into numbers on one pitch scale, in which a step is a semitone and A4
 * is 69. Note names and chord roots go through the same letter parser, while frequencies reach the
 * scale by a logarithm that `Hertz` undoes. A chord's symbol is parsed once into a root and
 * intervals, from which pitches are then worked out for whatever octave is asked.
 */
#include "tools/sounds/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "tools/sounds/score.h"

namespace dozen::sounds {
namespace {

constexpr int kOctave = 12;
constexpr double kConcertPitch = 69;
constexpr double kConcertHz = 440;
constexpr double kLowestHz = 20;
constexpr double kHighestHz = 10000;

/// Semitones over the root, by what follows the root in a chord's symbol.
const std::map<std::string_view, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},      {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},   {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}},
};

/// Takes a letter and its sharp or flat off the front of `text`; gives semitones over C.
std::optional<int> TakeLetter(std::string_view& text) {
  // A letter's index is its semitones over C, with a space for each black key: D is at 2, F at 5
  // and B at 11.
  constexpr std::string_view kKeyboard = "C D EF G A B";
  const size_t key = text.empty() ? kKeyboard.npos : kKeyboard.find(text.front());
  if (key == kKeyboard.npos) return std::nullopt;
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  // Runs from -1 for Cb to 12 for B#, not folded into one octave, so "B#3" comes to 48 + 12 = 60,
  // the same as "C4".
  return static_cast<int>(key) + accidental;
}

int PitchOfC(int octave) { return (octave + 1) * kOctave; }

/// The pitch of that name from the G below the C of `octave` to the F sharp above it.
int NearC(int semitonesOverC, int octave) {
  constexpr int kBelow = 5;
  // Adding `kBelow` before the remainder keeps it from going negative for Cb. In octave 4, G gives
  // 55 + 12 % 12 = 55 and F sharp gives 55 + 11 = 66.
  return PitchOfC(octave) - kBelow + (semitonesOverC + kBelow) % kOctave;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    // The last word has no separator after it; without the `min`, `end + 1` would wrap from npos
    // to 0 and the loop would start over.
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

double InRange(std::string_view what, double value, double lowest, double highest) {
  // Asks what is accepted, so NaN, which fails both comparisons, is refused too.
  if (value >= lowest && value <= highest) return value;
  throw RecipeError(fmt::format("{} must be from {} to {}, not {}", what, lowest, highest, value));
}

double ParseNumber(std::string_view what, std::string_view text, double lowest, double highest) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // `from_chars` stops without an error at the first character it cannot use, so the end must be
  // checked as well, or "4x" would pass as 4.
  if (result.ec != std::errc() || result.ptr != end)
    throw RecipeError(fmt::format("bad {} '{}'", what, text));
  return InRange(what, value, lowest, highest);
}

double ParsePitch(std::string_view text) {
  std::string_view rest = text;
  const std::optional<int> letter = TakeLetter(rest);
  if (!letter) {
    // Text that starts with no note letter is a frequency: "880" is one octave over 440, so 69 +
    // 12 = 81.
    return kConcertPitch +
           kOctave * std::log2(ParseNumber("pitch", text, kLowestHz, kHighestHz) / kConcertHz);
  }
  if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8')
    throw RecipeError(fmt::format("bad pitch '{}'", text));
  return PitchOfC(rest[0] - '0') + *letter;
}

double Hertz(double pitch) { return kConcertHz * std::exp2((pitch - kConcertPitch) / kOctave); }

Chord::Chord(std::string_view symbol) {
  std::string_view quality = symbol;
  const std::optional<int> letter = TakeLetter(quality);
  // A "b" after the letter has already been taken as a flat, so "Bbmaj7" looks up "maj7". A bare
  // letter looks up the empty quality, a major triad.
  if (!letter || !kQualities.contains(quality)) throw RecipeError(fmt::format("unknown chord '{}'", symbol));
  root_ = *letter;
  intervals_ = kQualities.at(quality);
}

int Chord::Degree(int degree, int octave) const {
  const int root = NearC(root_, octave);
  switch (degree) {
    case 1: return root;
    case 3: return root + intervals_[1];
    case 5: return root + intervals_[2];
    // A triad has no fourth tone and gives the octave instead; a sixth chord gives its sixth.
    case 7: return root + (intervals_.size() > 3 ? intervals_[3] : kOctave);
    case 8: return root + kOctave;
    case 9: return root + kOctave + 2;
    case 10: return root + kOctave + intervals_[1];
    case 12: return root + kOctave + intervals_[2];
  }
  throw RecipeError(fmt::format("a chord has no degree {}", degree));
}

std::vector<int> Chord::Voicing(int octave) const {
  // The last three intervals are all of a triad, or a four-tone chord less its root. Each quality
  // in the table therefore needs at least three.
  std::vector<int> pitches(intervals_.end() - 3, intervals_.end());
  // Each tone is folded by itself, so the result need not ascend: C in octave 4 gives 60, 64, 55.
  for (int& pitch : pitches) pitch = NearC(root_ + pitch, octave);
  return pitches;
}

}  // namespace dozen::sounds
