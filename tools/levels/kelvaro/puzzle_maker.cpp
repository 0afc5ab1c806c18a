#include "tools/levels/kelvaro/puzzle_maker.h"

#include <algorithm>
#include <utility>

#include "games/kelvaro/rules/push.h"
#include "tools/levels/kelvaro/sketch.h"
#include "tools/levels/kelvaro/solver.h"

namespace dozen::Kelvaro {
namespace {

using levels::Rng;

constexpr int kStepsPerSearch = 5000;
/// Boards with more positions are slow to search, and so loose that they are more a chore than a puzzle.
constexpr int kMaxPositions = 2500;
constexpr int kMaxPositionsWithoutAnObject = 4 * kMaxPositions;
/// The chance that the search accepts a change for the worse, so as not to get stuck.
constexpr double kSetbackChance = 0.02;

// The worth of a level's qualities against each other.
constexpr int kWorthOfTap = 12;
constexpr int kWorthOfNeededObject = 30;
constexpr int kWorthOfPush = 3;
constexpr int kWorthOfColorSwitch = 2;

struct Candidate {
  LevelData layout;  ///< With no stars.
  LevelData level;
  int score = 0;
  bool meetsRecipe = false;
};

bool HasArrow(const SquareBlocks& entry) {
  return entry.block == FieldObjectTypes::PushedSquare || entry.block == FieldObjectTypes::DirectionChanger;
}

bool IsFixture(const SquareBlocks& entry) {
  return entry != SquareBlocks{} && entry.block != FieldObjectTypes::PushedSquare &&
         entry.block != FieldObjectTypes::Star;
}

/// Moves or turns one object.
LevelData Mutate(LevelData layout, Rng& rng) {
  std::vector<SquareBlocks>& cells = layout.levelSqs;
  int cell = 0;
  do {
    cell = rng.Below(cells.size());
  } while (cells[cell] == SquareBlocks{});

  const bool turns = HasArrow(cells[cell]) && rng.Chance(0.6);
  if (turns) cells[cell].direction = static_cast<Direction>(rng.Below(4));
  if (!turns || rng.Chance(0.5)) std::swap(cells[cell], cells[rng.Below(cells.size())]);
  return layout;
}

/// Teleports side by side are hard to read, and so is a changer that points at a wall.
bool LooksDesigned(const Board& board) {
  for (int cell = 0; cell < std::ssize(board.tiles); ++cell) {
    const Tile& tile = board.tiles[cell];
    if (tile.type == FieldObjectTypes::DirectionChanger && !board.GetNextCell(tile.direction, cell))
      return false;
    if (!board.IsTeleport(cell)) continue;
    for (const Direction side : {Direction::Right, Direction::Down}) {
      const std::optional<int> next = board.GetNextCell(side, cell);
      if (next && board.IsTeleport(*next)) return false;
    }
  }
  return true;
}

/// How much the squares have to do with each other on the way. None for a way on which a square is left
/// standing on a teleport, which no lesson prepares the player for.
std::optional<int> Interest(const Board& board, const Taps& taps) {
  Pieces pieces = board.start;
  int interest = 0;
  int lastColor = pieces[taps.front()].color;
  for (const int tapped : taps) {
    const int color = pieces[tapped].color;
    const Pieces after = Tap(board, pieces, tapped).beats.back().slid;
    bool pushes = false;
    for (int square = 0; square < std::ssize(pieces); ++square) {
      if (board.IsTeleport(after[square].cell)) return std::nullopt;
      pushes |= pieces[square].color != color && after[square].cell != pieces[square].cell;
    }
    interest += (pushes ? kWorthOfPush : 0) + (color != lastColor ? kWorthOfColorSwitch : 0);
    lastColor = color;
    pieces = after;
  }
  return interest;
}

LevelData Without(LevelData level, int cell) {
  const SquareBlocks removed = std::exchange(level.levelSqs[cell], {});
  if (removed.block == FieldObjectTypes::Teleport)
    std::ranges::replace(level.levelSqs, removed, SquareBlocks{});
  return level;
}

bool IsSurelyNeeded(const LevelData& level, int cell) {
  try {
    return !Solve(Board(Without(level, cell)), kMaxPositionsWithoutAnObject);
  } catch (const std::length_error&) {
    return false;
  }
}

/// Puts the stars where they make the best level. It gives up once that cannot score `scoreToBeat`.
Candidate Judge(const LevelData& layout, int wantedTaps, int scoreToBeat) {
  Candidate candidate{layout, layout};
  const Board board(layout);
  if (!LooksDesigned(board)) return candidate;

  const std::vector<Ending> endings = FarthestEndings(layout, wantedTaps, kMaxPositions);
  const Ending* best = nullptr;
  for (const Ending& ending : endings) {
    const std::optional<int> interest = Interest(board, ending.taps);
    if (!interest) continue;
    const int score = kWorthOfTap * static_cast<int>(ending.taps.size()) + *interest;
    if (score <= candidate.score) continue;
    best = &ending;
    candidate.score = score;
  }
  if (!best) return candidate;
  for (const Piece& piece : best->pieces) {
    candidate.level.levelSqs[piece.cell] = {FieldObjectTypes::Star, board.palette[piece.color]};
  }

  candidate.score += kWorthOfNeededObject * std::ranges::count_if(layout.levelSqs, IsFixture);
  candidate.meetsRecipe = std::ssize(best->taps) == wantedTaps;
  for (int cell = 0; cell < std::ssize(layout.levelSqs); ++cell) {
    if (candidate.score < scoreToBeat) return {};
    if (!IsFixture(layout.levelSqs[cell]) || IsSurelyNeeded(candidate.level, cell)) continue;
    candidate.score -= kWorthOfNeededObject;
    candidate.meetsRecipe = false;
  }
  return candidate;
}

}  // namespace

bool IsNeeded(const LevelData& level, int cell) { return !Solve(Board(Without(level, cell))); }

std::optional<LevelData> MakePuzzle(const Recipe& recipe, Rng& rng) {
  Candidate current{EmptyLevel(recipe.rows, recipe.columns)};
  std::ranges::copy(Sketch(recipe.objects).levelSqs, current.layout.levelSqs.begin());
  rng.Shuffle(current.layout.levelSqs);

  Candidate best;
  for (int step = 0; step < kStepsPerSearch; ++step) {
    const int setback = rng.Chance(kSetbackChance) ? kWorthOfNeededObject : 0;
    const int scoreToBeat = std::max(current.score - setback, 0);
    Candidate next = Judge(Mutate(current.layout, rng), recipe.taps, scoreToBeat);
    if (next.meetsRecipe && next.score > best.score) best = next;
    if (next.score >= scoreToBeat) current = std::move(next);
  }
  if (!best.meetsRecipe) return std::nullopt;
  return best.level;
}

}  // namespace dozen::Kelvaro
