// A level is a symmetric outline, cut into pieces at random, which are then laid out in the tray.
#include "tools/levels/brisolt/generator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <set>
#include <stdexcept>

#include "tools/levels/common/parallel.h"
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

int PiecesAt(int index) {
  const double progress = static_cast<double>(index) / kLevelCount;
  return 3 + static_cast<int>(7 * std::pow(progress, 0.72));
}

/// `index` counts all levels from 0. While the number of pieces stays, the board grows a slot at least every
/// six levels.
Plan PlanFor(int index) {
  const int pieces = PiecesAt(index);
  int first = index, last = index;
  while (first > 0 && PiecesAt(first - 1) == pieces) --first;
  while (last + 1 < kLevelCount && PiecesAt(last + 1) == pieces) ++last;
  const int length = last - first + 1, growth = (length + 5) / 6;
  const int slots =
      static_cast<int>(std::lround(pieces * 4.2 - growth / 2.0)) + (index - first) * growth / length;
  const int world = index / Const::MAX_LEVEL + 1;
  return {.pieces = pieces,
          .slots = slots,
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
  GameLevel board{.slots = DrawOutline(plan.slots + plan.stones, rng)};
  const bool hasSpikes =
      std::ranges::any_of(board.slots, [&](Cell cell) { return NeighboursAmong(cell, board.slots) < 2; });
  if (hasSpikes || !IsConnected(board.slots) || !Fits(board.slots, kBoardRoom)) return {};
  PlaceStones(board, plan.stones, rng);
  if (std::ssize(board.stones) != plan.stones || std::ssize(board.slots) != plan.slots) return {};

  for (int cut = 0; cut < kCutsPerOutline; ++cut) {
    GameLevel level = board;
    bool good = CutIntoPieces(level, plan.pieces, rng);
    for (int i = 0; good && i < plan.redundant; ++i) good = AddRedundantPiece(level, rng);
    rng.Shuffle(level.pieces);
    good = good && LayOutTray(level);
    for (int id = 0; good && id < std::ssize(level.pieces); ++id)
      good = !level.pieces[id].isRedundant || !HasSolutionWith(level, id);
    if (good && SearchAll(level).solutions == 1) return level;
  }
  return {};
}

/// The slots that each placing of a piece covers, one bit for each.
using Placings = std::vector<std::uint64_t>;

/// For each piece, every place where it fits on the empty board.
std::vector<Placings> PlacingsOf(const GameLevel& level) {
  Cells slots = level.slots;
  std::ranges::sort(slots, {}, [](Cell cell) { return std::pair(cell.y, cell.x); });
  std::vector<Placings> pieces;
  for (const PieceInfo& piece : level.pieces) {
    Placings& placings = pieces.emplace_back();
    for (const Cell slot : slots) {
      const Cells cells = piece.At(slot);
      if (!AreFree(level, {}, cells)) continue;
      std::uint64_t& placing = placings.emplace_back();
      for (const Cell cell : cells)
        placing |= std::uint64_t{1} << (std::ranges::find(slots, cell) - slots.begin());
    }
  }
  return pieces;
}

/// Fills `free` with the pieces that are not `used`, adding to `search`, until `enough` solutions are found.
void Fill(std::uint64_t free, const std::vector<Placings>& pieces, unsigned used, int enough,
          Search& search) {
  if (free == 0) {
    ++search.solutions;
    return;
  }
  const std::uint64_t firstFree = free & -free;
  for (std::size_t id = 0; id < pieces.size(); ++id) {
    if (used >> id & 1) continue;
    for (const std::uint64_t placing : pieces[id]) {
      if (!(placing & firstFree) || (placing & ~free) != 0) continue;
      ++search.tries;
      Fill(free & ~placing, pieces, used | 1u << id, enough, search);
      if (search.solutions >= enough) return;
    }
  }
}

std::uint64_t AllSlots(const GameLevel& level) { return (std::uint64_t{1} << level.slots.size()) - 1; }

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
  const std::vector<Placings> pieces = PlacingsOf(level);
  return std::ranges::any_of(pieces[id], [&](std::uint64_t placing) {
    Search search;
    Fill(AllSlots(level) & ~placing, pieces, 1u << id, 1, search);
    return search.solutions > 0;
  });
}

Search SearchAll(const GameLevel& level) {
  Search search;
  Fill(AllSlots(level), PlacingsOf(level), 0, std::numeric_limits<int>::max(), search);
  return search;
}

void GenerateLevels(const levels::Options& options) {
  // Each level chooses among as many boards of its plan, by how long a search takes on them.
  constexpr int kCandidates = 16;
  struct Candidate {
    GameLevel level;
    double effort;  ///< The logarithm of the search's tries.
  };
  const std::vector<std::vector<Candidate>> candidates =
      levels::ParallelMap(options, "brisolt", kLevelCount, [](int index, Rng& rng) {
        std::vector<Candidate> made;
        while (std::ssize(made) < kCandidates) {
          if (std::optional<GameLevel> level = TryLevel(PlanFor(index), rng))
            made.push_back({*level, std::log(static_cast<double>(SearchAll(*level).tries))});
        }
        return made;
      });
  const auto median = [](std::vector<Candidate> some) {
    std::ranges::nth_element(some, some.begin() + some.size() / 2, {}, &Candidate::effort);
    return some[some.size() / 2].effort;
  };

  std::vector<Cells> recentOutlines;
  std::set<std::set<std::string>> puzzles;
  for (int index = 0; index < kLevelCount; ++index) {
    // Through each world the effort follows a straight line, from what is usual for its first level to what
    // is usual for its last.
    const int first = index / Const::MAX_LEVEL * Const::MAX_LEVEL, last = first + Const::MAX_LEVEL - 1;
    const double progress = static_cast<double>(index - first) / (last - first);
    const double wanted =
        median(candidates[first]) + progress * (median(candidates[last]) - median(candidates[first]));
    std::vector<const Candidate*> nearestFirst;
    for (const Candidate& candidate : candidates[index]) nearestFirst.push_back(&candidate);
    std::ranges::stable_sort(nearestFirst, {},
                             [&](const Candidate* c) { return std::abs(c->effort - wanted); });

    const GameLevel* chosen = nullptr;
    // Small boards have few outlines, so one may have to come back early.
    for (const bool mustBeFresh : {true, false}) {
      for (const Candidate* candidate : nearestFirst) {
        const GameLevel& level = candidate->level;
        if (mustBeFresh && std::ranges::find(recentOutlines, level.slots) != recentOutlines.end()) continue;
        std::set<std::string> shapes;
        for (const PieceInfo& piece : level.pieces)
          shapes.insert(WriteLevel({.pieces = {{piece.At({0, 0})}}}));
        if (!puzzles.insert(shapes).second) continue;
        chosen = &level;
        break;
      }
      if (chosen) break;
    }
    if (!chosen) throw std::runtime_error("too few different boards for a level");

    recentOutlines.push_back(chosen->slots);
    if (recentOutlines.size() > kOutlineRest) recentOutlines.erase(recentOutlines.begin());
    const std::string path = LevelPath(index / Const::MAX_LEVEL + 1, index % Const::MAX_LEVEL + 1);
    levels::WriteAsset(options, "brisolt/" + path + ".json", WriteLevel(*chosen));
  }
}

}  // namespace dozen::Brisolt
