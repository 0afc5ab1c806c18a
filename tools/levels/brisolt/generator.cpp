// A level is a symmetric outline, cut into pieces at random, which are then laid out in the tray.
#include "tools/levels/brisolt/generator.h"

#include <algorithm>
#include <array>
#include <bit>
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

/// The slots by row, then column.
Cells RowFirst(const GameLevel& level) {
  Cells slots = level.slots;
  std::ranges::sort(slots, {}, [](Cell cell) { return std::pair(cell.y, cell.x); });
  return slots;
}

/// Every place where each piece fits on the empty board. Bit i stands for `slots[i]`.
struct Placings {
  /// For each piece, in the order of the slots.
  std::vector<std::vector<std::uint64_t>> ofPiece;
  /// For each piece and slot, in the same order, those that cover the slot.
  std::vector<std::vector<std::vector<std::uint64_t>>> covering;
};

Placings PlacingsOf(const GameLevel& level, const Cells& slots) {
  Placings placings;
  for (const PieceInfo& piece : level.pieces) {
    std::vector<std::uint64_t>& ofPiece = placings.ofPiece.emplace_back();
    std::vector<std::vector<std::uint64_t>>& covering = placings.covering.emplace_back(slots.size());
    for (const Cell slot : slots) {
      const Cells cells = piece.At(slot);
      if (!AreFree(level, {}, cells)) continue;
      std::uint64_t& placing = ofPiece.emplace_back();
      for (const Cell cell : cells)
        placing |= std::uint64_t{1} << (std::ranges::find(slots, cell) - slots.begin());
      for (std::uint64_t left = placing; left != 0; left &= left - 1)
        covering[std::countr_zero(left)].push_back(placing);
    }
  }
  return placings;
}

/// Fills `free` with the pieces that are not `used`, adding to `search`, until `enough` solutions are found.
/// The slot filled next is the free one of the lowest bit, or with `tightest` the one that the fewest
/// placings can still cover.
void Fill(std::uint64_t free, const Placings& placings, unsigned used, int enough, bool tightest,
          Search& search) {
  if (free == 0) {
    ++search.solutions;
    return;
  }
  int next = std::countr_zero(free);
  if (tightest) {
    std::array<int, 64> covers{};
    for (std::size_t id = 0; id < placings.ofPiece.size(); ++id) {
      if (used >> id & 1) continue;
      for (const std::uint64_t placing : placings.ofPiece[id]) {
        if ((placing & ~free) != 0) continue;
        for (std::uint64_t left = placing; left != 0; left &= left - 1) ++covers[std::countr_zero(left)];
      }
    }
    int fewest = std::numeric_limits<int>::max();
    for (std::uint64_t left = free; left != 0; left &= left - 1) {
      const int slot = std::countr_zero(left);
      if (covers[slot] < fewest) {
        fewest = covers[slot];
        next = slot;
      }
    }
  }
  for (std::size_t id = 0; id < placings.ofPiece.size(); ++id) {
    if (used >> id & 1) continue;
    for (const std::uint64_t placing : placings.covering[id][next]) {
      if ((placing & ~free) != 0) continue;
      ++search.tries;
      Fill(free & ~placing, placings, used | 1u << id, enough, tightest, search);
      if (search.solutions >= enough) return;
    }
  }
}

std::uint64_t AllSlots(const GameLevel& level) { return (std::uint64_t{1} << level.slots.size()) - 1; }

Search SearchFrom(const GameLevel& level, const Cells& slots, bool tightest) {
  Search search;
  Fill(AllSlots(level), PlacingsOf(level, slots), 0, std::numeric_limits<int>::max(), tightest, search);
  return search;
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
  const Placings placings = PlacingsOf(level, RowFirst(level));
  return std::ranges::any_of(placings.ofPiece[id], [&](std::uint64_t placing) {
    Search search;
    Fill(AllSlots(level) & ~placing, placings, 1u << id, 1, false, search);
    return search.solutions > 0;
  });
}

Search SearchAll(const GameLevel& level, SlotOrder order) {
  Cells slots = RowFirst(level);
  switch (order) {
    case SlotOrder::RowFirst: break;
    case SlotOrder::ColumnFirst:
      std::ranges::sort(slots, {}, [](Cell cell) { return std::pair(cell.x, cell.y); });
      break;
    case SlotOrder::Reversed: std::ranges::reverse(slots); break;
    case SlotOrder::MostConstrained: return SearchFrom(level, slots, true);
  }
  return SearchFrom(level, slots, false);
}

double MedianTriesInRandomOrders(const GameLevel& level, int count, Rng& rng) {
  std::vector<double> tries;
  for (int i = 0; i < count; ++i) {
    Cells slots = level.slots;
    rng.Shuffle(slots);
    tries.push_back(static_cast<double>(SearchFrom(level, slots, false).tries));
  }
  std::ranges::sort(tries);
  return (tries[(count - 1) / 2] + tries[count / 2]) / 2;
}

namespace {

/// How hard a board is to search, as the logarithm of the tries of several searches. Each takes the slots in
/// an order of its own, as a player might: by row, by column, from the other edge, the most constrained slot
/// first (with ties broken by row or by column), and no order at all, as the median over many random orders.
using Effort = std::array<double, 6>;
/// How much each search counts in choosing among boards. A player takes a board in no fixed order, so the
/// most constrained slot and the random orders weigh most; a board that is hard only by row is not hard.
constexpr Effort kWeights{0.3, 0.3, 0.3, 1, 1, 2};

Effort EffortOf(const GameLevel& level, Rng& rng) {
  constexpr int kRandomOrders = 48;
  Cells columnFirst = level.slots;
  std::ranges::sort(columnFirst, {}, [](Cell cell) { return std::pair(cell.x, cell.y); });
  const auto log = [](auto tries) { return std::log(static_cast<double>(tries)); };
  return {log(SearchAll(level, SlotOrder::RowFirst).tries),
          log(SearchAll(level, SlotOrder::ColumnFirst).tries),
          log(SearchAll(level, SlotOrder::Reversed).tries),
          log(SearchAll(level, SlotOrder::MostConstrained).tries),
          log(SearchFrom(level, columnFirst, true).tries),
          log(MedianTriesInRandomOrders(level, kRandomOrders, rng))};
}

struct Candidate {
  GameLevel level;
  Effort effort;
  /// The shapes of its pieces, which make it another puzzle wherever they are.
  std::set<std::string> shapes;
};

/// Ranks from 0, ties sharing the mean of theirs.
std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::sort(order, {}, [&](std::size_t i) { return values[i]; });
  std::vector<double> ranks(values.size());
  for (std::size_t first = 0, last = 0; first < order.size(); first = last) {
    while (last < order.size() && values[order[last]] == values[order[first]]) ++last;
    for (std::size_t i = first; i < last; ++i) ranks[order[i]] = (first + last - 1) / 2.0;
  }
  return ranks;
}

/// The rank correlation of `values` with their place in the list: 1 when each is larger than the one before.
double RankCorrelationWithPlace(const std::vector<double>& values) {
  const std::vector<double> ranks = Ranks(values);
  const double mean = (static_cast<double>(values.size()) - 1) / 2;
  double together = 0, places = 0, spread = 0;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    together += (static_cast<double>(i) - mean) * (ranks[i] - mean);
    places += (static_cast<double>(i) - mean) * (static_cast<double>(i) - mean);
    spread += (ranks[i] - mean) * (ranks[i] - mean);
  }
  return spread == 0 ? 0 : together / std::sqrt(places * spread);
}

/// The levels of a world are chosen among the candidates of each, one by one, as those whose efforts lie
/// nearest a straight line; then each level in turn takes the candidate that most raises how steadily the
/// world gets harder by every search together, until none does.
class WorldChooser {
 public:
  WorldChooser(const std::vector<std::vector<Candidate>>& candidates, int first, int count,
               std::vector<const Candidate*>& chosen)
      : candidates_(candidates), first_(first), count_(count), chosen_(chosen) {}

  void Choose() {
    for (int index = first_; index < first_ + count_; ++index) chosen_[index] = NearestToLine(index);
    for (bool better = true; better;) {
      better = false;
      for (int index = first_; index < first_ + count_; ++index) {
        double best = Steadiness();
        const bool wasFresh = IsFresh(index, *chosen_[index]);
        for (const Candidate& candidate : candidates_[index]) {
          if (!IsAnotherPuzzle(index, candidate) || (wasFresh && !IsFresh(index, candidate))) continue;
          const Candidate* const kept = std::exchange(chosen_[index], &candidate);
          if (const double steadiness = Steadiness(); steadiness > best + 1e-9) {
            best = steadiness;
            better = true;
          } else {
            chosen_[index] = kept;
          }
        }
      }
    }
  }

 private:
  bool IsAnotherPuzzle(int index, const Candidate& candidate) const {
    for (int other = 0; other < std::ssize(chosen_); ++other) {
      if (other != index && chosen_[other] != nullptr && chosen_[other]->shapes == candidate.shapes)
        return false;
    }
    return true;
  }

  /// Whether no level close by has the candidate's outline.
  bool IsFresh(int index, const Candidate& candidate) const {
    const int rest = static_cast<int>(kOutlineRest);
    for (int other = std::max(0, index - rest); other <= std::min<int>(kLevelCount - 1, index + rest);
         ++other) {
      if (other != index && chosen_[other] != nullptr && chosen_[other]->level.slots == candidate.level.slots)
        return false;
    }
    return true;
  }

  const Candidate* NearestToLine(int index) const {
    const auto median = [](const std::vector<Candidate>& some, std::size_t measure) {
      std::vector<double> efforts;
      for (const Candidate& candidate : some) efforts.push_back(candidate.effort[measure]);
      std::ranges::nth_element(efforts, efforts.begin() + efforts.size() / 2);
      return efforts[efforts.size() / 2];
    };
    const int last = first_ + count_ - 1;
    const double progress = static_cast<double>(index - first_) / (last - first_);
    const auto strays = [&](const Candidate* candidate) {
      double sum = 0;
      for (std::size_t measure = 0; measure < kWeights.size(); ++measure) {
        const double from = median(candidates_[first_], measure), to = median(candidates_[last], measure);
        const double rise = std::max(to - from, 0.1);
        sum += kWeights[measure] * std::pow((candidate->effort[measure] - from) / rise - progress, 2);
      }
      return sum;
    };
    std::vector<const Candidate*> nearestFirst;
    for (const Candidate& candidate : candidates_[index]) nearestFirst.push_back(&candidate);
    std::ranges::stable_sort(nearestFirst, {}, strays);
    // Small boards have few outlines, so one may have to come back early.
    for (const bool mustBeFresh : {true, false}) {
      for (const Candidate* candidate : nearestFirst) {
        if (IsAnotherPuzzle(index, *candidate) && (!mustBeFresh || IsFresh(index, *candidate)))
          return candidate;
      }
    }
    throw std::runtime_error("too few different boards for a level");
  }

  double Steadiness() const {
    double sum = 0;
    for (std::size_t measure = 0; measure < kWeights.size(); ++measure) {
      std::vector<double> efforts;
      for (int index = first_; index < first_ + count_; ++index)
        efforts.push_back(chosen_[index]->effort[measure]);
      sum += kWeights[measure] * RankCorrelationWithPlace(efforts);
    }
    return sum;
  }

  const std::vector<std::vector<Candidate>>& candidates_;
  int first_, count_;
  std::vector<const Candidate*>& chosen_;
};

}  // namespace

void GenerateLevels(const levels::Options& options) {
  // Each level chooses among as many boards of its plan.
  constexpr int kCandidates = 96;
  const std::vector<std::vector<Candidate>> candidates =
      levels::ParallelMap(options, "brisolt", kLevelCount, [](int index, Rng& rng) {
        std::vector<Candidate> made;
        while (std::ssize(made) < kCandidates) {
          std::optional<GameLevel> level = TryLevel(PlanFor(index), rng);
          if (!level) continue;
          Candidate& candidate = made.emplace_back(Candidate{.level = std::move(*level)});
          candidate.effort = EffortOf(candidate.level, rng);
          for (const PieceInfo& piece : candidate.level.pieces)
            candidate.shapes.insert(WriteLevel({.pieces = {{piece.At({0, 0})}}}));
        }
        return made;
      });

  std::vector<const Candidate*> chosen(kLevelCount);
  for (int first = 0; first < kLevelCount; first += Const::MAX_LEVEL)
    WorldChooser(candidates, first, Const::MAX_LEVEL, chosen).Choose();
  for (int index = 0; index < kLevelCount; ++index) {
    const std::string path = LevelPath(index / Const::MAX_LEVEL + 1, index % Const::MAX_LEVEL + 1);
    levels::WriteAsset(options, "brisolt/" + path + ".json", WriteLevel(chosen[index]->level));
  }
}

}  // namespace dozen::Brisolt
