/*
 * Turns text into lists of timed notes, in two ways. A line of an effect is read word by word, its
 * pitches laid out one step apart. A piece is first parsed into bars of chords, and then each
 * track repeats its pattern over those bars and appends its notes to one shared list. Text that
 * does not fit the notation is refused with a RecipeError.
 */
#include "tools/sounds/compose.h"

#include <fmt/format.h>

#include <cctype>

#include "tools/sounds/instruments.h"
#include "tools/sounds/notation.h"

namespace dozen::sounds {
namespace {

constexpr double kShortestNote = 0.005;
constexpr double kLongestTime = 20;
/// Notes between the beats are played a little lighter, as a musician would.
constexpr double kOffBeatGain = 0.8;

/// The chords of each bar, which share it equally.
using Progression = std::vector<std::vector<Chord>>;

// "C Am,F" gives two bars, the second split between two chords.
Progression ParseProgression(std::string_view chords) {
  Progression bars;
  for (std::string_view bar : Split(chords, ' ')) {
    bars.emplace_back();
    for (std::string_view symbol : Split(bar, ',')) bars.back().emplace_back(symbol);
    // No bar may be left without a chord, since AddTrack indexes into it unchecked.
    if (bars.back().empty()) throw RecipeError(fmt::format("unknown chord '{}'", bar));
  }
  return bars;
}

/// What one step of a pattern plays over `chord`.
std::vector<double> PitchesOf(std::string_view step, const Chord& chord, int octave) {
  std::vector<double> pitches;
  for (std::string_view word : Split(step, '+')) {
    if (word == "x") {
      for (int pitch : chord.Voicing(octave)) pitches.push_back(pitch);
    } else if (word.size() <= 2 && std::isdigit(static_cast<unsigned char>(word[0]))) {
      pitches.push_back(chord.Degree(static_cast<int>(ParseNumber("degree", word, 1, 12)), octave));
    } else {
      pitches.push_back(ParsePitch(word));
    }
  }
  return pitches;
}

void AddTrack(const Piece& piece, const Progression& progression, const Track& track,
              std::vector<Note>& notes) {
  const Instrument& instrument = FindInstrument(track.instrument);
  const std::vector<std::string_view> pattern = Split(track.pattern, '|');
  // The pattern must fit a whole number of times: 2 bars go into 8 four times, while 3 would leave
  // 2 over.
  if (pattern.empty() || progression.size() % pattern.size() != 0) {
    throw RecipeError(fmt::format("the {} track's {} bars do not go into the piece's {}", track.instrument,
                                  pattern.size(), progression.size()));
  }
  const double beatSeconds = 60 / piece.tempo;
  const double barSeconds = beatSeconds * piece.beats;
  // Starts at the end of the list, which already holds the earlier tracks' notes, so that a
  // leading "-" cannot lengthen those. It lives outside the loop over bars, so a note can be held
  // across a bar line.
  size_t firstHeld = notes.size();
  for (size_t bar = 0; bar < progression.size(); ++bar) {
    const std::vector<std::string_view> steps = Split(pattern[bar % pattern.size()], ' ');
    if (steps.empty())
      throw RecipeError(fmt::format("the {} track has an empty bar; a rest is '.'", track.instrument));
    const double stepSeconds = barSeconds / steps.size();
    for (size_t step = 0; step < steps.size(); ++step) {
      if (steps[step] == "-") {
        // Lengthens every note of the last step played. After a rest there are none, so the
        // silence goes on.
        for (size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += stepSeconds;
        continue;
      }
      firstHeld = notes.size();
      if (steps[step] == ".") continue;
      // Integer division shares out the steps: with 8 steps and 2 chords, steps 0 to 3 take the
      // first and 4 to 7 the second.
      const Chord& chord = progression[bar][step * progression[bar].size() / steps.size()];
      // With 8 steps to 4 beats, the even steps fall on a beat. With 6 steps, only 0 and 3 do.
      const bool onBeat = step * piece.beats % steps.size() == 0;
      for (double pitch : PitchesOf(steps[step], chord, track.octave)) {
        // At tempo 120 with 4 beats and 8 steps, a step lasts 0.25 seconds, and a ring of 1 makes
        // the note 0.75 long.
        notes.push_back({.instrument = &instrument,
                         .start = bar * barSeconds + step * stepSeconds,
                         .length = stepSeconds + track.ring * beatSeconds,
                         .pitch = pitch,
                         .gain = track.gain * (onBeat ? 1 : kOffBeatGain)});
      }
    }
  }
}

/// Adds `note` at each pitch of a word such as "C5", "C5+E5" or "300>900".
void AddPitches(std::string_view word, Note note, std::vector<Note>& notes) {
  for (std::string_view voice : Split(word, '+')) {
    const size_t arrow = voice.find('>');
    note.pitch = ParsePitch(voice.substr(0, arrow));
    // The glide is the distance from the first pitch to the second, not the second pitch itself.
    note.glide = arrow == voice.npos ? 0 : ParsePitch(voice.substr(arrow + 1)) - note.pitch;
    notes.push_back(note);
  }
}

}  // namespace

std::vector<Note> ComposeLine(std::string_view line) {
  const std::vector<std::string_view> words = Split(line, ' ');
  constexpr size_t kFirstPitch = 3;
  const RecipeError incomplete(fmt::format("'{}' should read: instrument start length pitch", line));
  if (words.size() <= kFirstPitch) throw incomplete;

  Note note{.instrument = &FindInstrument(words[0]),
            .start = ParseNumber("start", words[1], 0, kLongestTime),
            .length = ParseNumber("length", words[2], kShortestNote, kLongestTime)};
  // Unless a step is given, each note starts as the one before it ends.
  double step = note.length;
  double fade = 1;
  std::vector<std::string_view> run;
  for (size_t i = kFirstPitch; i < words.size(); ++i) {
    const size_t equals = words[i].find('=');
    const std::string_view option = words[i].substr(0, equals);
    const std::string_view value = words[i].substr(equals + 1);
    if (equals == words[i].npos) {
      // Pitches are only collected here, so that an option applies to the whole line wherever it
      // stands.
      run.push_back(words[i]);
    } else if (option == "gain") {
      note.gain = ParseNumber(option, value, 0.001, 10);
    } else if (option == "step") {
      step = ParseNumber(option, value, 0, kLongestTime);
    } else if (option == "fade") {
      fade = ParseNumber(option, value, 0.1, 2);
    } else {
      throw RecipeError(fmt::format("unknown option '{}' (there are gain, step, fade)", option));
    }
  }

  std::vector<Note> notes;
  for (std::string_view word : run) {
    // A rest adds no note but still moves the time on and fades the gain. With step=0.1, "C5 . E5"
    // starts at 0 and 0.2 seconds after the line's start.
    if (word != ".") AddPitches(word, note, notes);
    note.start += step;
    note.gain *= fade;
  }
  // Four words can still be all options and rests, which the first check lets through.
  if (notes.empty()) throw incomplete;
  return notes;
}

// 8 bars of 4 beats at tempo 120 last 16 seconds. Any ring beyond the last bar is not counted.
double Piece::Seconds() const { return Split(chords, ' ').size() * beats * 60 / tempo; }

std::vector<Note> ComposePiece(const Piece& piece) {
  const Progression progression = ParseProgression(piece.chords);
  std::vector<Note> notes;
  // The notes come out track by track, so the list as a whole is not in order of time.
  for (const Track& track : piece.tracks) AddTrack(piece, progression, track, notes);
  return notes;
}

}  // namespace dozen::sounds
