/*
 * Draws the board and animates the difference between what it shows and what the game's `Board`
 * says. `Build` lays out the cells and then the pairs, and has to run before anything else. `Show`
 * compares each line with the path last shown for its pair, adding or removing only the pieces
 * that changed. Cells are numbered row by row from the top left; `CentreOf` turns a number into a
 * place and `CellAt` does the reverse for a point on the screen.
 */
#include "games/drawlines/play/board_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/line.h"
#include "engine/scenes.h"
#include "games/drawlines/play/content.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::DrawLines {
namespace {

constexpr float kDotScale = 0.7f;
constexpr float kGrowSeconds = 0.07f, kVanishSeconds = 0.12f;
/// How long a wave takes to run along a path or across the board.
constexpr float kWaveSeconds = 0.3f;

Color Complement(Color color) { return {1 - color.r, 1 - color.g, 1 - color.b, 1}; }

// The caller drops the piece from its list at once, while the node lives on until it has shrunk.
// Killing the growth first stops two animations from working on one stroke.
void Vanish(Node& piece) {
  tween::KillAll(piece);
  auto& stroke = piece.Get<dozen::Line>();
  tween::Value(piece, stroke.width, 0, kVanishSeconds, [&stroke](float width) { stroke.width = width; })
      .InRealTime()
      .OnComplete([&piece] { piece.Destroy(); });
}

/// The child "Body" moves, so that the dot keeps its own scale.
void Swell(const Node& dot, float delay = 0) {
  Node& body = dot.Child("Body");
  // Finishing a bump that is still running lets the next one start from the settled scale, so
  // quick repeats do not add up.
  tween::FinishAll(body);
  style::Bump(body).SetDelay(delay);
}

}  // namespace

void BoardView::Build(int rows, int columns, const Level& level) {
  Node& contents = node().Child("Contents");
  contents.DestroyChildren();
  node().Child("GridLines").DestroyChildren();
  cells_.clear();
  pairs_.clear();

  // Columns, corner and cell size must be set before the loop, because `CentreOf` reads them.
  columns_ = columns;
  topLeft_ = node().Child("GridTopPivot").Position();
  // The bottom pivot lies lower, so the difference has a negative height until `abs`. Pivots 600
  // apart both ways with 5 rows and 5 columns give cells of 120 by 120.
  cellSize_ = glm::abs(node().Child("GridBottomPivot").Position() - topLeft_) / Vec2(columns, rows);
  for (int index = 0; index < rows * columns; ++index) {
    cells_.emplace_back(Instantiate(kCellPrefab, &contents)
                            .SetName(fmt::format("GridCell-{}", index + 1))
                            .SetPosition(CentreOf(index))
                            .SetScale(cellSize_ / kCellSize));
  }
  // The dots are put inside cells, so the cells have to exist by now. The order of the pairs
  // matters too: `Show` finds them by the line's index.
  for (const DotsPair& pair : level.dotsPairs) AddPair(pair, level.showPairsNumber);
}

void BoardView::AddPair(const DotsPair& content, bool numbered) {
  Pair& pair = pairs_.emplace_back();
  pair.content = content;
  // Taken after the pair was added, so numbering starts at 1.
  const std::size_t number = pairs_.size();
  for (const auto& [dot, name] : {std::pair{content.firstDot, "First"}, {content.secondDot, "Second"}}) {
    Node& element = Instantiate(kCellContentPrefab, cells_.at(dot.index))
                        .SetName(fmt::format("Pair{}-{}Element", number, name))
                        .SetScale(kDotScale);
    Node& body = element.Child("Body");
    body.Get<Panel>().color = ToColor(content.lineColor);
    body.Get<Image>().SetSprite(content.sprite);
    body.Get<Image>().color = content.applyColorOnSprite ? ToColor(content.color) : kWhite;
    Text& label = body.Child("Number").Get<Text>();
    label.text = numbered ? std::to_string(number) : "";
    label.color = Complement(ToColor(content.color));
    style::PopIn(body, 0.03f * number);
    pair.dots.emplace_back(element);
  }
  pair.line = node()
                  .Child("GridLines")
                  .AddChild(fmt::format("Line {}-{}", content.firstDot.index, content.secondDot.index))
                  .SetTag("GridLine");
}

void BoardView::Show(const Board& board) {
  for (const Line& line : board.gridLines()) {
    Pair& pair = pairs_.at(line.index);
    // The order counts. `ShowParted` clears the cells of the old path, so it comes before
    // `ShowPath` replaces it; `ShowJoined` lights up the new one, so it comes after.
    if (pair.shown.completedLine && !line.completedLine) ShowParted(pair);
    ShowPath(pair, line.path);
    if (!pair.shown.completedLine && line.completedLine) ShowJoined(pair);
    pair.shown.completedLine = line.completedLine;
  }
}

void BoardView::ShowPath(Pair& pair, const std::vector<int>& path) {
  // The number of leading cells that both paths share.
  const std::size_t common = std::ranges::mismatch(path, pair.shown.path).in1 - path.begin();
  // A path of n cells has n - 1 pieces, so `common` shared cells keep `common - 1` of them. Going
  // from 3,4,5,10 to 3,4,9 shares two cells: two pieces vanish, the one from 3 to 4 stays, and the
  // loop below adds 4 to 9.
  for (; !pair.linePieces.empty() && pair.linePieces.size() >= common; pair.linePieces.pop_back()) {
    Vanish(*pair.linePieces.back());
  }
  for (std::size_t end = pair.linePieces.size() + 1; end < path.size(); ++end) {
    AddPiece(pair, path[end - 1], path[end]);
  }
  pair.shown.path = path;
}

void BoardView::AddPiece(Pair& pair, int from, int to) {
  const std::size_t count = pair.linePieces.size();
  // A finger that is quicker than the growth must not leave the line in pieces.
  if (count > 0) tween::FinishAll(*pair.linePieces.back());
  Node& piece = pair.line->AddChild(fmt::format("LinePiece-[{},{}]", count, count + 1));
  const float width = std::max(cellSize_.x, cellSize_.y) * cellContentScaleFactor * gridLineWidthFactor;
  auto& stroke =
      piece.Add<dozen::Line>(ToColor(pair.content.lineColor), width, std::vector(2, CentreOf(from)));
  // Both points start on `from`, and the last one then runs to `to`, so the piece grows out of the
  // line's end.
  tween::Value(piece, 0, 1, kGrowSeconds, [&stroke, end = CentreOf(to)](float grown) {
    stroke.points.back() = Lerp(stroke.points.front(), end, grown);
  });
  pair.linePieces.emplace_back(piece);
}

// Needs a path that is not empty, already stored in `shown`.
void BoardView::ShowJoined(const Pair& pair) {
  const Color color = ToColor(pair.content.lineColor);
  const std::vector<int>& path = pair.shown.path;
  for (std::size_t step = 0; step < path.size(); ++step) {
    Node& background = cells_[path[step]]->Child("background").SetActive(true);
    background.Get<Panel>().color = color.WithAlpha(gridCellTopBackgroundAlpha);
    // The last cell starts at once and the first one last: on a path of five, the delays run from
    // 0.24 seconds down to 0.
    style::PopIn(background, kWaveSeconds * (path.size() - 1 - step) / path.size());
  }
  for (const Node* dot : pair.dots) {
    dot->Child("Body").Get<Image>().SetSprite(pair.content.connectSprite);
    Swell(*dot);
  }
  style::Sparks(node().Child("Effects"), CentreOf(path.back()), color, cellSize_.x);
}

void BoardView::ShowParted(const Pair& pair) {
  for (const int cell : pair.shown.path) {
    cells_[cell]->Child("background").SetActive(false).Get<Panel>().color = kWhite;
  }
  for (const Node* dot : pair.dots) dot->Child("Body").Get<Image>().SetSprite(pair.content.sprite);
}

void BoardView::Beckon(int pair) {
  for (const Node* dot : pairs_.at(pair).dots) Swell(*dot);
}

// For a finished board: every pair must have a path on show, since the sparks start from its first
// cell. With four pairs the dots swell 0.075 seconds apart.
void BoardView::Celebrate() {
  for (std::size_t index = 0; index < pairs_.size(); ++index) {
    const Pair& pair = pairs_[index];
    const float delay = kWaveSeconds * index / pairs_.size();
    for (const Node* dot : pair.dots) Swell(*dot, delay);
    style::Sparks(node().Child("Effects"), CentreOf(pair.shown.path.front()), LineColor(index), cellSize_.x);
  }
}

// Hiding the cells also stops input, as `CellAt` finds no inactive cell.
void BoardView::SetVisible(bool visible) {
  for (Node* cell : cells_) cell->SetActive(visible);
  for (const Pair& pair : pairs_) pair.line->SetActive(visible);
}

std::optional<int> BoardView::CellAt(Vec2 screen) const {
  if (cells_.empty()) return std::nullopt;
  // Rows count downwards while y points up, hence the -1. `floor` matters just outside the grid:
  // -0.2 becomes -1 and is refused, where truncation would give column 0.
  const Vec2 place = glm::floor((node().FromScreen(screen) - topLeft_) * Vec2{1, -1} / cellSize_);
  const Rect grid{{0, 0}, Vec2(columns_ - 1, cells_.size() / columns_ - 1)};
  if (!grid.Contains(place)) return std::nullopt;
  // With five columns of 120, a point 130 right of and 250 below the corner falls in column 1, row
  // 2, which is cell 11.
  const int index = static_cast<int>(place.y * columns_ + place.x);
  return cells_[index]->IsActive() ? std::optional(index) : std::nullopt;
}

Vec2 BoardView::CentreOf(int cell) const {
  const auto [row, column] = std::div(cell, columns_);
  // The half steps lead to the middle: cell 11 of five columns lies 1.5 cells right of the corner
  // and 2.5 below it.
  return topLeft_ + Vec2{static_cast<float>(column) + 0.5f, -(static_cast<float>(row) + 0.5f)} * cellSize_;
}

}  // namespace dozen::DrawLines
