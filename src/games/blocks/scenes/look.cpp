/*
 * Dresses windows in the house look and turns short strings into little boards. A builder calls
 * DressWindow, gets the card back, then fills it with its own pictures and with buttons placed by
 * AtFoot. Sketch walks its text once and leaves the look of each cell to DressSketchCell.
 */
#include "games/blocks/scenes/look.h"

#include <cctype>

#include "engine/ui/canvas.h"
#include "games/blocks/play/window_transition.h"
#include "games/blocks/scenes/scenes.h"
#include "services/ballance_hint.h"
#include "style/screens.h"

namespace dozen::blocks {
namespace {

void DressSketchCell(Node& cell, char mark, const Tiling& tiling) {
  constexpr std::string_view kInitials = "RGBPYON";
  if (mark == '.') {
    Themed(cell.Add<Image>(tiling.emptyImage), kEmptyCell);
  } else if (std::isdigit(mark)) {
    cell.Add<Image>(kBombSprite);
    BuildBombLabel(cell);
    cell.Child("Text").Get<Text>().text = mark;
  } else {
    // A letter's place in `kInitials` is cast straight to BlockColorName, so the string must keep
    // that enum's order: 'G' is at 1.
    Themed(cell.Add<Image>(tiling.blockImage), ColorOf(static_cast<BlockColorName>(kInitials.find(mark))));
  }
}

}  // namespace

Text& AddCoins(Node& node) {
  Text& label = Themed(CoinCounter(node), kWords);
  Themed(node.Get<Panel>(), kRecess);
  return label;
}

Node& DressWindow(Node& root, float height, std::string title) {
  constexpr float kWidth = 900;
  root.SetOrder(Order::kDialog).Add<Canvas>(kCanvasSize);
  auto& transition = root.Add<WindowTransition>();
  transition.BackLay = style::Shade(root.AddChild("BackLay"));
  transition.WindowContent = root.AddChild("WindowContent");

  Node& card = transition.WindowContent->AddChild("Card").SetScale(kDesignUnit);
  style::DialogCard(card, {kWidth, height}, std::move(title));
  Themed(card.Get<Panel>(), kSurface);
  Themed(card.Child("Title").Get<Text>(), kWords);
  return card;
}

Node& AtFoot(Node& card, std::string name, float x, float width) {
  return card.AddChild(std::move(name))
      .AnchorAt(Anchor::kBottom, {x, 140})
      .SetSize({width, style::kControlSize});
}

Node& Sketch(Node& node, std::string_view rows, float cellSize, const Tiling& tiling) {
  // Cells are laid out at the tiling's own size, and the scale then makes each one `cellSize`
  // wide.
  Node& cells = node.SetScale(cellSize / tiling.size.x).AddChild("Cells");
  std::optional<Rect> extent;
  int row = 0, column = 0;
  for (const char mark : rows) {
    if (mark == '/') {
      ++row;
      column = 0;
      continue;
    }
    // The column moves on even for a blank, which holds its place in the row but neither draws a
    // cell nor widens `extent`.
    const Vec2 at = tiling.Offset(row, column++);
    if (mark == ' ') continue;
    extent = extent ? Rect{glm::min(extent->min, at), glm::max(extent->max, at)} : Rect{at, at};
    DressSketchCell(cells.AddChild("Cell").SetPosition(at).SetSize(tiling.size), mark, tiling);
  }
  // Centres the drawn cells on `node`. `rows` must hold at least one mark besides blanks and
  // slashes, or value() throws.
  cells.SetPosition(-extent.value().Centre());
  return node;
}

std::string TitleOf(GameMode mode) {
  switch (mode) {
    case GameMode::classic: return Tr("经典", "Classic");
    case GameMode::plus: return Tr("进阶", "Plus");
    case GameMode::bomb: return Tr("炸弹", "Bomb");
    case GameMode::hexa: return Tr("六边形", "Hexa");
    case GameMode::timer: return Tr("限时", "Timer");
  }
  return "";
}

}  // namespace dozen::blocks
