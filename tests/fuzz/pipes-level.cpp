// Plumber's data files. The bytes are read as a level against the shipped cell templates, as the templates
// and as the level groups; each is refused with `MalformedData` or can be played.
#include <fstream>
#include <sstream>

#include "games/pipes/rules/level.h"
#include "games/pipes/rules/network.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::Plumber;

namespace {

const std::vector<CellTemplate>& ShippedTemplates() {
  // Once parsed, the list is kept for the whole process, so later runs do not go back to the disk.
  static const std::vector<CellTemplate> templates = [] {
    std::ifstream file(std::string(DOZEN_ASSETS) + "/pipes/" + kTemplatesPath + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return ParseTemplates(text.str());
  }();
  return templates;
}

void Play(const Level& level, const std::vector<CellTemplate>& templates) {
  Network network(level, templates);
  fuzz::Expect(std::ssize(network.Cells()) == level.row * level.column, "the network has every cell");
  (void)network.IsGameOver();
  // Turns each cell to the same rotation, whatever the level gave it, so that `WrongCells` then
  // has work for `Fix`.
  for (int cell = 0; cell < std::ssize(network.Cells()); ++cell) network.SetRotation(cell, 1);
  for (const int cell : network.WrongCells()) network.Fix(cell);
  (void)network.IsGameOver();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  const std::string_view text = fuzz::Text(data, size);
  // Three separate `try` blocks: bytes refused as one kind of file are still read as the next.
  try {
    const Level level = ParseLevel(text, ShippedTemplates());
    fuzz::Expect(std::ssize(level.cellList) == level.row * level.column, "a level lists every cell");
    // Played with the same templates that it was parsed against, because a cell names its template
    // by index.
    Play(level, ShippedTemplates());
  } catch (const MalformedData&) {
  }
  try {
    const std::vector<CellTemplate> templates = ParseTemplates(text);
    Level level;
    level.row = level.column = 1;
    // Each template gets a board of one cell: four templates make four networks, with `CellIndex`
    // 0 to 3. Row and column stay 1 while the cell list is replaced.
    for (int index = 0; index < std::ssize(templates); ++index) {
      level.cellList = {LevelCellData{.CellIndex = index}};
      Play(level, templates);
    }
  } catch (const MalformedData&) {
  }
  // Nothing is checked about the groups; the calls have only to return or throw `MalformedData`.
  try {
    for (const LevelGroup& group : ParseGroups(text)) {
      (void)group.LevelPath(group.TotalLevel);
      (void)group.UpperCaseName();
    }
  } catch (const MalformedData&) {
  }
  return 0;
}
