// Stackwell's saved game: the well's pieces and the piece that comes next. Pieces that cannot be read are
// left out and counted, and what is read lies in the well.
#include "games/stackwell/rules/grid_manager.h"
#include "games/stackwell/rules/history.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::Stackwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  const std::string_view text = fuzz::Text(data, size);
  GridManager grid;
  const int skipped = UnpackWell(text, grid);
  fuzz::Expect(skipped >= 0, "what was left out is counted");
  for (const StackwellShape& shape : grid.Landed()) {
    fuzz::Expect(shape.sprite >= 0 && shape.sprite < kSpriteCount, "a piece has a picture");
    for (const Block& block : shape.blocks) {
      fuzz::Expect(block.cell.x >= 0 && block.cell.x < kColumns && block.cell.y >= 0,
                   "a piece lies between the walls, above the floor");
    }
  }
  // An empty well is not saved at all.
  if (!grid.Landed().empty() || grid.currentShape()) {
    GridManager again;
    fuzz::Expect(UnpackWell(PackWell(grid), again) == 0 && PackWell(again) == PackWell(grid),
                 "a well reads back as it was written");
  }
  while (const std::optional<int> row = grid.LowestFullRow()) grid.DeleteRow(*row);

  if (const std::optional<NextShape> next = NextShape::Parse(text)) {
    fuzz::Expect(NextShape::Parse(next->Pack()) == next, "the next piece reads back as it was written");
  }
  return 0;
}
