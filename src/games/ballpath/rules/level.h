// A level, and its file: a JSON object with the members of `Level`, enumerations as their numbers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "games/ballpath/rules/tile_p.h"

namespace dozen::Wendary {

struct Level {
  /// A classic level is rated by its moves, a star level by the stars that the ball collects.
  enum class LevelMode { Classic, Star };

  LevelMode mode = LevelMode::Classic;
  /// The board's side in cells.
  int size = 4;
  /// The fewest slides that earn every star.
  int targetMove = 0;
  /// One for each cell, row by row from the bottom.
  std::vector<TileP> maps;
  /// The track that those slides make, from the start to the goal.
  std::vector<Cell> hintPath;

  int IndexOf(Cell cell) const { return cell.y * size + cell.x; }
  Cell CellAt(int index) const { return {index % size, index / size}; }
  /// Null for an empty cell and for one off the board.
  const TileP* TileAt(Cell cell) const;
  /// Where the last tile of that kind lies.
  std::optional<Cell> Find(TileType type) const;

  bool operator==(const Level&) const = default;
};

using LevelMode = Level::LevelMode;
inline constexpr LevelMode kModes[] = {LevelMode::Classic, LevelMode::Star};

/// As it is written in paths and preferences.
std::string_view NameOf(LevelMode mode);

/// One level's place in the game.
struct LevelId {
  LevelMode mode = LevelMode::Classic;
  int world = 0;
  int level = 0;

  bool operator==(const LevelId&) const = default;
};

/// The resource path of a level, without the file's ".json".
std::string LevelPath(LevelId id);

/// `what()` says what is wrong with the text, in words fit for the log.
struct MalformedLevel : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws `MalformedLevel` unless there is a start with a way out, a goal, and a hint that joins them. Cells
/// that the text leaves out are empty, and stars after the third are dropped.
Level ParseLevel(std::string_view json);
std::string WriteLevel(const Level& level);

}  // namespace dozen::Wendary
