// Turns the lines of an effect and the tracks of a piece into notes. README.md describes both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/sounds/score.h"

namespace dozen::sounds {

/// The notes of one line of an effect, such as "bell 0 0.2 C5 E5 step=0.1".
std::vector<Note> ComposeLine(std::string_view line);

struct Track {
  std::string instrument;
  std::string pattern;  ///< Bars between '|', repeated to the end of the piece.
  int octave = 4;       ///< Where the pattern's chords and degrees lie.
  double gain = 1;
  double ring = 0;  ///< Beats that each note is held beyond its written length.
};

struct Piece {
  double tempo = 0;    ///< Beats a minute.
  int beats = 4;       ///< To a bar.
  std::string chords;  ///< A word for each bar.
  std::vector<Track> tracks;

  double Seconds() const;
};

std::vector<Note> ComposePiece(const Piece& piece);

}  // namespace dozen::sounds
