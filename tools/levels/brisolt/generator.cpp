// A level is a symmetric outline, cut into pieces at random, which are then laid out in the tray.
#include "tools/levels/brisolt/generator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <set>

#include "tools/levels/common/progress.h"
#include "tools/levels/common/rng.h"

namespace dozen::Brisolt {
namespace {

using levels::Rng;

constexpr int kLevelCount = Const::kWorldCount * Const::MAX_LEVEL;
constexpr int kSmallestPiece = 3, kLargestPiece = 6;
/// An outline comes back, cut differently, only after this many levels.
constexpr std::size_t kOutlineRest = 12;
/// The board's middle column.
constexpr int kAxis = 4;

struct Plan {
  int pieces, slots, stones, redundant;
};

/// `index` counts all levels from 0.
Plan PlanFor(int index) {
  const double progress = static_cast<double>(index) / kLevelCount;
  const int pieces = 3 + static_cast<int>(7 * std::pow(progress, 0.72));
  const int world = index / Const::MAX_LEVEL + 1;
  return {.pieces = pieces,
          .slots = static_cast<int>(std::lround(pieces * (3.7 + 0.7 * progress))),
          .stones = world == 1 || index % 3 == 2 ? 0 : 1 + index % 2 * (world - 1),
          .redundant = world <= 2   ? 0
                       : world == 3 ? index % 2
                                    : 1 + (index >= kLevelCount - 20 ? index % 2 : 0)};
}

bool Fits(const Cells& cells, glm::vec2 room) {
  const glm::vec2 size = ExtentOf(cells).Size();
  return size.x <= room.x && size.y <= room.y;
}

int NeighboursAmong(Cell cell, const Cells& cells) {
  return static_cast<int>(
      std::ranges::count_if(NeighboursOf(cell), [&](Cell other) { return Contains(cells, other); }));
}

/// About `count` cells inside a wavy oval that is the same on its left and right.
Cells DrawOutline(int count, Rng& rng) {
  const glm::dvec2 centre = GetLocalPosition({kAxis, 4}) + glm::vec2(0, rng.Below(4) * HEIGHT / 4);
  const double squash = 0.75 + 0.6 * rng.Fraction();
  const int lobes = rng.Range(2, 6);
  const double depth = (rng.Fraction() - 0.5) * 0.7;
  const auto reach = [&](Cell cell) {
    const glm::dvec2 arm = glm::dvec2(GetLocalPosition(cell)) - centre;
    const double rim = 1 + depth * std::cos(lobes * std::atan2(std::abs(arm.x), arm.y));
    return std::lround(glm::length(arm * glm::dvec2(1, squash)) / rim);
  };

  Cells cells;
  for (int column = 0; column <= 2 * kAxis; ++column) {
    for (int row = 0; row <= 8; ++row) cells.emplace_back(column, row);
  }
  Cells nearestFirst = cells;
  std::ranges::stable_sort(nearestFirst, {}, reach);
  std::erase_if(cells,
                [&, limit = reach(nearestFirst[count - 1])](Cell cell) { return reach(cell) > limit; });
  return cells;
}

/// Turns inner slots to stone, each with its mirror image.
void PlaceStones(GameLevel& level, int count, Rng& rng) {
  Cells inner = level.slots;
  rng.Shuffle(inner);
  for (const Cell cell : inner) {
    const Cell mirror{2 * kAxis - cell.x, cell.y};
    const int needed = cell == mirror ? 1 : 2;
    if (std::ssize(level.stones) + needed > count || !Contains(level.slots, cell) ||
        NeighboursAmong(cell, level.slots) < 6)
      continue;
    level.stones.push_back(cell);
    if (needed == 2) level.stones.push_back(mirror);
    std::erase_if(level.slots, [&](Cell slot) { return slot == cell || slot == mirror; });
  }
}

/// Takes up to `size` joined cells out of `free`, starting from `seed`.
Cells GrowPiece(Cell seed, int size, Cells& free, Rng& rng) {
  Cells piece;
  for (Cells edge{seed}; !edge.empty() && std::ssize(piece) < size;) {
    piece.push_back(rng.Pick(edge));
    std::erase(free, piece.back());
    edge = free;
    std::erase_if(edge, [&](Cell cell) { return NeighboursAmong(cell, piece) == 0; });
  }
  // In one order, so that pieces of one shape are twins for the hints.
  std::ranges::sort(piece, {}, [](Cell cell) { return std::pair(cell.x, cell.y); });
  return piece;
}

bool IsTwinOfAny(const GameLevel& level, const Cells& tiles) {
  return std::ranges::any_of(level.pieces,
                             [&](const PieceInfo& piece) { return piece.At(tiles.front()) == tiles; });
}

bool CutIntoPieces(GameLevel& level, int count, Rng& rng) {
  Cells free = level.slots;
  for (int left = count; left > 0 && !free.empty(); --left) {
    rng.Shuffle(free);
    // Starting from the most cornered cell leaves few that no piece can reach.
    const Cell seed = std::ranges::min(free, {}, [&](Cell cell) { return NeighboursAmong(cell, free); });
    const int share =
        static_cast<int>(free.size() + rng.Below(left)) / left + (left > 1 ? rng.Range(-1, 1) : 0);
    const Cells tiles = GrowPiece(seed, std::clamp(share, kSmallestPiece, kLargestPiece), free, rng);
    if (tiles.size() < kSmallestPiece || IsTwinOfAny(level, tiles)) return false;
    level.pieces.push_back({tiles});
  }
  return free.empty() && std::ssize(level.pieces) == count;
}

bool AddRedundantPiece(GameLevel& level, Rng& rng) {
  Cells free = level.slots;
  const Cell seed = rng.Pick(free);
  const Cells tiles = GrowPiece(seed, rng.Range(4, 5), free, rng);
  if (IsTwinOfAny(level, tiles)) return false;
  level.pieces.push_back({.defaultPositions = tiles, .isRedundant = true});
  return true;
}

/// In one or two rows, evenly spread, with no two pieces touching.
bool LayOutTray(GameLevel& level) {
  constexpr int kColumns = 18, kMostInOneRow = 4;
  const int count = static_cast<int>(level.pieces.size());
  const int perRow = count <= kMostInOneRow ? count : (count + 1) / 2;
  const auto columnsOf = [](const PieceInfo& piece) {
    return piece.defaultPositions.back().x - piece.center().x + 1;
  };

  Cells taken;
  for (int first = 0; first < count; first += perRow) {
    const int last = std::min(first + perRow, count);
    int spare = kColumns;
    for (int id = first; id < last; ++id) spare -= columnsOf(level.pieces[id]);
    const int gap = std::clamp(spare / (last - first), 1, 2);
    int column = (spare - gap * (last - first - 1)) / 2;
    if (column < 0) return false;

    const float middle = (first == 0 ? 8.4f : 4) * HEIGHT;
    for (int id = first; id < last; ++id) {
      PieceInfo& piece = level.pieces[id];
      const int row =
          static_cast<int>(std::lround((middle - ExtentOf(piece.At({column, 0})).Centre().y) / HEIGHT));
      piece.bottomPosition = {column, row};
      const Cells cells = piece.At(piece.bottomPosition);
      if (std::ranges::any_of(cells, [&](Cell cell) { return NeighboursAmong(cell, taken) > 0; }))
        return false;
      taken.insert(taken.end(), cells.begin(), cells.end());
      column += columnsOf(piece) + gap;
    }
  }
  return Fits(taken, kTrayRoom);
}

std::optional<GameLevel> TryLevel(const Plan& plan, Rng& rng) {
  constexpr int kCutsPerOutline = 40;
  GameLevel board{.slots = DrawOutline(plan.slots + plan.stones + rng.Range(-1, 1), rng)};
  const bool hasSpikes =
      std::ranges::any_of(board.slots, [&](Cell cell) { return NeighboursAmong(cell, board.slots) < 2; });
  if (hasSpikes || !IsConnected(board.slots) || !Fits(board.slots, kBoardRoom)) return {};
  PlaceStones(board, plan.stones, rng);
  if (std::ssize(board.stones) != plan.stones) return {};

  for (int cut = 0; cut < kCutsPerOutline; ++cut) {
    GameLevel level = board;
    bool good = CutIntoPieces(level, plan.pieces, rng);
    for (int i = 0; good && i < plan.redundant; ++i) good = AddRedundantPiece(level, rng);
    rng.Shuffle(level.pieces);
    good = good && LayOutTray(level);
    for (int id = 0; good && id < std::ssize(level.pieces); ++id)
      good = !level.pieces[id].isRedundant || !HasSolutionWith(level, id);
    if (good) return level;
  }
  return {};
}

/// The slots that each placing of a piece covers, one bit for each.
using Placings = std::vector<std::uint64_t>;

bool CanFill(std::uint64_t free, const std::vector<Placings>& pieces, unsigned used) {
  if (free == 0) return true;
  const std::uint64_t firstFree = free & -free;
  for (std::size_t id = 0; id < pieces.size(); ++id) {
    if (used >> id & 1) continue;
    for (const std::uint64_t placing : pieces[id]) {
      if ((placing & firstFree) && (placing & ~free) == 0 &&
          CanFill(free & ~placing, pieces, used | 1u << id))
        return true;
    }
  }
  return false;
}

}  // namespace

bool IsConnected(const Cells& cells) {
  Cells reached{cells.front()};
  for (std::size_t next = 0; next < reached.size(); ++next) {
    for (const Cell neighbour : NeighboursOf(reached[next])) {
      if (Contains(cells, neighbour) && !Contains(reached, neighbour)) reached.push_back(neighbour);
    }
  }
  return reached.size() == cells.size();
}

bool HasSolutionWith(const GameLevel& level, int id) {
  std::vector<Placings> pieces;
  for (const PieceInfo& piece : level.pieces) {
    Placings& placings = pieces.emplace_back();
    for (const Cell slot : level.slots) {
      const Cells cells = piece.At(slot);
      if (!AreFree(level, {}, cells)) continue;
      std::uint64_t& placing = placings.emplace_back();
      for (const Cell cell : cells)
        placing |= std::uint64_t{1} << (std::ranges::find(level.slots, cell) - level.slots.begin());
    }
  }
  const std::uint64_t all = (std::uint64_t{1} << level.slots.size()) - 1;
  return std::ranges::any_of(
      pieces[id], [&](std::uint64_t placing) { return CanFill(all & ~placing, pieces, 1u << id); });
}

void GenerateLevels(const levels::Options& options) {
  levels::Progress progress("brisolt", kLevelCount);
  std::vector<Cells> recentOutlines;
  std::set<std::set<std::string>> puzzles;
  for (int index = 0; index < kLevelCount; ++index) {
    Rng rng(options.seed, index);
    for (int attempt = 0;; ++attempt) {
      const std::optional<GameLevel> level = TryLevel(PlanFor(index), rng);
      if (!level) continue;
      // Small boards have few outlines, so after a while one may come back early.
      const bool isFresh = std::ranges::find(recentOutlines, level->slots) == recentOutlines.end();
      if (!isFresh && attempt < 500) continue;

      std::set<std::string> shapes;
      for (const PieceInfo& piece : level->pieces)
        shapes.insert(WriteLevel({.pieces = {{piece.At({0, 0})}}}));
      if (!puzzles.insert(shapes).second) continue;

      recentOutlines.push_back(level->slots);
      if (recentOutlines.size() > kOutlineRest) recentOutlines.erase(recentOutlines.begin());
      const std::string path = LevelPath(index / Const::MAX_LEVEL + 1, index % Const::MAX_LEVEL + 1);
      levels::WriteAsset(options, "brisolt/" + path + ".json", WriteLevel(*level));
      break;
    }
    progress.Advance();
  }
}

}  // namespace dozen::Brisolt
