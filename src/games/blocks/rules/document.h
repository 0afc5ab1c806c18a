// A whole game written down: what is saved, and what undo goes back to. As text it is XML:
//
//   <resources>
//     <totalScore score="900" />  <currentScore score="40" />  <timerValue time="120" />
//     <currentMode modeId="2" />
//     <suggestedObject1 objectName="Dot(Clone)" />  ...and 2 and 3
//     <block row="0" col="0"><color r="0.77" g="0.82" b="0.87" /></block>  ...one for each cell
//     <bomb row="3" col="4" number="7" />  ...one for each bomb
//   </resources>
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/blocks/rules/grid.h"

namespace dozen::blocks {

inline constexpr int kSlotCount = 3;

/// How a game ends: no shape fits, the timer bar is empty, or a bomb's counter is.
enum class Loss { NoRoom, TimeUp, Bombs };

/// From 0 to 1.
struct Rgb {
  float r = 0, g = 0, b = 0;

  /// Equal, as far as the seven digits that are written can tell.
  bool Matches(Rgb other) const;
};

struct GameDocument {
  struct BlockElement {
    Cell cell;
    Rgb color;  ///< What the cell shows, filled or not.
  };
  struct BombElement {
    Cell cell;
    int number = 0;
  };

  std::optional<int> totalScore;  ///< The mode's best.
  int currentScore = 0;
  std::optional<int> timerValue;
  std::optional<GameMode> currentMode;
  /// Empty for an empty slot.
  std::array<std::string, kSlotCount> suggestedObjects;
  std::vector<BlockElement> blocks;
  std::vector<BombElement> bombs;
  /// How the game was lost, when it was.
  std::optional<Loss> gameOver;

  // The first for the cell, or null.
  const BlockElement* BlockAt(Cell cell) const;
  const BombElement* BombAt(Cell cell) const;

  /// A game with no score or no board is not worth going back to.
  bool IsResumable() const { return currentScore > 0 && !blocks.empty(); }

  std::string Text() const;
  /// None unless `text` is well-formed XML. A value that cannot be right is logged and left out.
  static std::optional<GameDocument> Parse(std::string_view text);
};

}  // namespace dozen::blocks
