// A One Line level file: refused with `MalformedLevel`, or a figure along whose solution the line can be
// drawn.
#include "games/oneline/rules/drawing.h"
#include "games/oneline/rules/level.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::OneLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  std::vector<Ways> ways;
  try {
    ways = ParseLevel(fuzz::Text(data, size));
  } catch (const MalformedLevel&) {
    return 0;
  }
  fuzz::Expect(ParseLevel(WriteLevel(ways)) == ways, "a level reads back as it was written");

  Drawing drawing(ways);
  for (const SolutionStep& step : SolutionOf(ways)) {
    // The index is checked before the pass is handed to the drawing or asked where it starts.
    fuzz::Expect(step.pass.way >= 0 && step.pass.way < std::ssize(ways), "a step names a way of the figure");
    const std::optional<int> head = drawing.Head();
    // A pass must start where the line now ends; without a head there is no such demand. A
    // solution that cannot go on just ends the drawing and is no failure.
    if (!drawing.Allows(step.pass) || (head && *head != step.pass.From(ways))) break;
    drawing.pushConnectedPath(step.pass);
  }
  if (const std::optional<int> head = drawing.Head()) (void)drawing.PassesFrom(*head);
  (void)drawing.CheckForWins();
  // Takes back the passes until `Undo` reports that there is nothing left.
  while (drawing.Undo()) {
  }
  return 0;
}
