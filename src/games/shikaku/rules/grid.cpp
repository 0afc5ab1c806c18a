/*
 * Keeps one number per cell, row by row: kBlank, a region's number once painted, or kClue more
 * than that for a clue's cell, so region 3's clue is 103 and % kClue gives back 3. Brush turns
 * finger moves into Paint calls. IsCorrect judges the paint by the clue, while tips also weigh the
 * stored solution.
 */
#include "games/shikaku/rules/grid.h"

#include <algorithm>
#include <tuple>

namespace dozen::shikaku {

Grid::Grid(Level level)
    : levelData_(std::move(level)), gridStates_(levelData_.gridSizeX * levelData_.gridSizeY, kBlank) {
  for (int k = 1; k <= levelData_.RegionCount(); ++k) {
    gridStates_[IndexOf(levelData_.RegionAt(k).clueCell)] = kClue + k;
  }
}

int Grid::ColorAt(Cell cell) const {
  return levelData_.Contains(cell) ? gridStates_[IndexOf(cell)] % kClue : kBlank;
}

bool Grid::Paint(Cell cell, int k) {
  int& state = gridStates_.at(IndexOf(cell));
  if (state >= kClue || state == k) return false;
  state = k;
  return true;
}

bool Grid::IsCorrect(int k) const {
  std::vector<Cell> cells;
  for (int y = 0; y < levelData_.gridSizeY; ++y) {
    for (int x = 0; x < levelData_.gridSizeX; ++x) {
      if (ColorAt({x, y}) == k) cells.emplace_back(x, y);
    }
  }
  const Region& region = levelData_.RegionAt(k);
  // There is at least the clue's cell in the list, as its colour is fixed from the start.
  return Satisfies(cells, region.clueCell, region.clue);
}

bool Grid::IsFull() const { return std::ranges::count(gridStates_, kBlank) == 0; }

bool Grid::CoversSolution(int k) const {
  return std::ranges::all_of(levelData_.RegionAt(k).solution, [&](Cell cell) { return ColorAt(cell) == k; });
}

int Grid::RegionForTip() const {
  // Compared from the left: incorrect outranks correct, then uncovered outranks covered, and size
  // only breaks ties. An incorrect region of 3 cells beats a correct one of 9.
  const auto need = [this](int k) {
    return std::tuple(!IsCorrect(k), !CoversSolution(k), levelData_.RegionAt(k).solution.size());
  };
  int neediest = 1;
  for (int k = 2; k <= levelData_.RegionCount(); ++k) {
    if (need(k) > need(neediest)) neediest = k;
  }
  return neediest;
}

void Brush::Press(const Grid& grid, Cell cell) {
  currentColor_ = grid.ColorAt(cell);
  last_ = cell;
}

bool Brush::MoveTo(Grid& grid, Cell cell) {
  if (currentColor_ == Grid::kBlank || std::ranges::count(kSteps, cell - last_) == 0) return false;
  // Moves on even where Paint refuses, so a stroke can cross a clue's cell.
  last_ = cell;
  return grid.Paint(cell, currentColor_);
}

}  // namespace dozen::shikaku
