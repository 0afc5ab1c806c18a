#include "tools/levels/oneline/sketches.h"

#include "games/oneline/rules/grid_manager.h"
#include "games/oneline/rules/text.h"
#include "tools/levels/oneline/plane.h"

namespace dozen::OneLine {
namespace {

/// A line through points, each a column letter and a row. A ">" makes the way to its point one-way, and a way
/// that the line takes twice must be passed twice.
struct Sketch {
  int world;
  const char* line;
};

constexpr Sketch kSketches[] = {
    {1, "a13 e3 i13 a13"},                             // Triangle
    {1, "a8 e1 i8 e15 a8 i8"},                         // Kite
    {1, "b2 h2 e8 b14 h14 e8 b2"},                     // Hourglass
    {1, "b7 e2 h7 h14 b14 b7 h7"},                     // Hut
    {1, "b14 e2 h14 a6 i6 b14"},                       // Star
    {1, "b15 b6 e1 h6 b6 h15 h6 b15 h15"},             // House
    {1, "e5 c2 a4 a8 e14 i8 i4 g2 e5 e14"},            // Heart
    {1, "e8 a8 e1 e8 e11 a11 c15 g15 i11 e11"},        // Boat
    {1, "e1 a7 e11 i7 e1 e11 b15 h15 e11"},            // Fish
    {1, "e0 b5 e5 a10 e10 c16 g16 e10 i10 e5 h5 e0"},  // Fir
    {1, "e8 a2 a8 e8 b14 e12 h14 e8 i8 i2 e8"},        // Butterfly
    {1, "b13 a4 c8 e2 g8 i4 h13 b13 c8 e10 g8 h13"},   // Crown
    {1, "a6 c2 e6 g2 i6 e6 a6 e14 i6"},                // Fox
    {2, "b3 >h3 h13 >b13 b3 h13"},                     // Flag
    {2, "b14 >b7 e2 h7 >b7 h14 h7 b14 >h14"},          // House
    {3, "a3 i3 e13 a3 i3"},                            // Funnel
    {3, "b2 h2 >e8 b14 h14 b14 b2 e8 h14 h2 b2"},      // Crate
};

std::vector<Ways> Trace(std::string_view line) {
  std::vector<Ways> ways;
  std::vector<Pass> passes;
  int from = 0;
  for (std::string_view word : Split(line, ' ')) {
    const bool isOneWay = word.starts_with('>');
    word.remove_prefix(isOneWay);
    const int to = GridManager::NumberAt(word[0] - 'a', ToNumber(word.substr(1)).value());
    if (from != 0) {
      auto way = std::ranges::find(ways, Segment(from, to), [](const Ways& known) {
        return Segment(known.startingGridPosition, known.endGridPositon);
      });
      if (way == ways.end()) {
        way = ways.insert(
            way,
            {.startingGridPosition = from, .endGridPositon = to, .direction = isOneWay ? Ways::kOneWay : 0});
      }
      ++way->pathTag;
      passes.push_back({static_cast<int>(way - ways.begin()), way->startingGridPosition == from});
    }
    from = to;
  }
  SetSolution(ways, passes);
  return ways;
}

}  // namespace

std::vector<std::vector<Ways>> SketchesFor(int world) {
  std::vector<std::vector<Ways>> figures;
  for (const Sketch& sketch : kSketches) {
    if (sketch.world == world) figures.push_back(Trace(sketch.line));
  }
  return figures;
}

}  // namespace dozen::OneLine
