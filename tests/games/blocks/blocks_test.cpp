/*
 * Turns short text into a saved game, starts the app on it and plays moves through the driver. A
 * position becomes a document, which goes into the preferences before the app starts and is then
 * resumed on entering the game. Moves build on one another: holding a shape, letting it go,
 * waiting for the move to count, and choosing the move. The helpers that read or move look at the
 * live game, so a game must have been entered first.
 */
#include "tests/games/blocks/blocks_test.h"

#include <algorithm>
#include <cctype>

namespace dozen::blocks {
namespace {

/// Higher for a drop that clears lines, and that lies against filled cells or the rim.
int Tidiness(Grid grid, const BlockShape& shape, Cell anchor) {
  int contacts = 0;
  const std::vector<Cell> cells = CellsUnder(shape, anchor);
  for (const auto [row, column] : cells) {
    for (const Cell beside :
         {Cell{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}}) {
      // Off the board counts like a filled cell. The shape's own cells are still empty here, so
      // they add nothing.
      contacts += !grid.Find(beside) || grid.IsFilled(beside);
    }
  }
  // The grid came by value, so this fills a copy and not the board in play.
  for (const Cell cell : cells) grid.SetFilled(cell, true);
  // On a board that lacks only its corner to fill a row and a column, a one-cell shape there has 4
  // contacts and 2 lines: 24.
  return contacts + 10 * static_cast<int>(grid.FullLines().size());
}

}  // namespace

GameDocument Position(GameMode mode, std::string_view rows, std::array<std::string, kSlotCount> tray) {
  GameDocument game{
      .currentScore = 1000, .timerValue = 120, .currentMode = mode, .suggestedObjects = std::move(tray)};
  Cell at;
  for (const char mark : rows) {
    // A digit fills its cell too, as a bomb sits on a filled one.
    if (mark == '#' || std::isdigit(mark)) game.blocks.push_back({at, {1, 0, 0}});
    if (std::isdigit(mark)) game.bombs.push_back({at, mark - '0'});
    // Marks other than '/' move one column on, so "//" leaves a row empty.
    at = mark == '/' ? Cell{at.rowId + 1, 0} : Cell{at.rowId, at.columnId + 1};
  }
  return game;
}

void BlocksTest::StartAsRegular(int coins) {
  for (const char* key :
       {"Classic_playedBefore", "Timer_playedBefore", "Plus_playedbefore", "Bomb_playedbefore"}) {
    options.preferences.emplace_back(key, 1);
  }
  options.preferences.emplace_back("MyCoin", coins);
  Start();
}

void BlocksTest::Resume(const GameDocument& game, int coins) {
  // Entries are appended, so a test that resumes twice passes both games and relies on the later
  // one counting.
  options.preferences.emplace_back("GameData", game.Text());
  StartAsRegular(coins);
  Enter();
}

void BlocksTest::Leave() {
  driver->Press(Key::Back);
  driver->Wait(0.5);
  ASSERT_EQ(driver->Scene(), "Home");
}

int BlocksTest::FilledCells() {
  return static_cast<int>(std::ranges::count_if(Game().board->grid().BlockList(), &BlockData::isFilled));
}

std::string BlocksTest::State() {
  GameDocument game = Game().Describe();
  // Time runs on between two snapshots, so it would make equal positions differ.
  game.timerValue = game.totalScore = std::nullopt;
  // They come back in the board's order, not in that of their placing.
  std::ranges::sort(game.bombs, {},
                    [](const auto& bomb) { return std::pair(bomb.cell.rowId, bomb.cell.columnId); });
  return game.Text();
}

std::vector<std::string> BlocksTest::Tray() {
  std::vector<std::string> names;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Block* shape = Game().tray->ShapeIn(slot);
    names.push_back(shape ? shape->ObjectDetails.name : "");
  }
  return names;
}

void BlocksTest::Hold(int slot, Cell anchor, int finger) {
  const Ref<Block> shape = Game().tray->ShapeIn(slot);
  const Vec2 grip = Driver::PixelOf(Game().tray->Slot(slot));
  driver->Down(grip, finger);
  const Vec2 target = Driver::PixelOf(Game().board->ImageOf(anchor).node());
  // The shape is measured after the press, so a shift on being picked up is allowed for. With the
  // grip at (100, 100), the shape at (100, 160) and the target at (300, 500), the finger goes to
  // (300, 440).
  driver->Move(grip + target - Driver::PixelOf(*shape->ColliderObject), finger);
}

void BlocksTest::Drop(int slot, Cell anchor) {
  Hold(slot, anchor);
  driver->Up();
}

void BlocksTest::DropAndSettle(int slot, Cell anchor) {
  const int moves = Game().TotalMoves;
  Drop(slot, anchor);
  // A refused drop never raises the count, so the wait ends after 100 frames and the assertion
  // fails.
  for (int frame = 0; frame < 100 && Game().TotalMoves == moves; ++frame) driver->Wait(Driver::kFrameSeconds);
  ASSERT_EQ(Game().TotalMoves, moves + 1) << "the drop was refused";
}

void BlocksTest::PlayOneMove(Care care) {
  struct Choice {
    int worth, slot;
    Cell anchor;
  };
  std::vector<Choice> choices;
  const Grid& grid = Game().board->grid();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Block* shape = Game().tray->ShapeIn(slot);
    if (!shape) continue;
    for (const Cell anchor : grid.PlacesFor(shape->ObjectDetails)) {
      // Negating the worth makes the same maximum pick the worst place.
      choices.push_back(
          {Tidiness(grid, shape->ObjectDetails, anchor) * (care == Care::Tidy ? 1 : -1), slot, anchor});
    }
  }
  ASSERT_FALSE(choices.empty()) << "the board is blocked, but the game goes on";
  // Among equals the first wins: the lowest slot, then the earliest anchor.
  const Choice best = std::ranges::max(choices, {}, &Choice::worth);
  DropAndSettle(best.slot, best.anchor);
}

}  // namespace dozen::blocks
