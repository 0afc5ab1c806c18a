// The block puzzle's saved game: refused unless it is XML, or a document that is written back as it reads.
#include "games/blocks/rules/document.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::blocks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  const std::optional<GameDocument> game = GameDocument::Parse(fuzz::Text(data, size));
  if (!game) return 0;
  const std::string text = game->Text();
  const std::optional<GameDocument> again = GameDocument::Parse(text);
  fuzz::Expect(again && again->Text() == text, "a document reads back as it was written");
  for (const GameDocument::BlockElement& block : game->blocks) {
    fuzz::Expect(game->BlockAt(block.cell) != nullptr, "every block can be found at its cell");
  }
  (void)game->IsResumable();
  return 0;
}
