/*
 * Draws one cell of the board and keeps the picture in step with the rules' Cell. Dress builds the
 * background, the pipes and, for a tank or an outlet, the terminal, then calls both update methods
 * once to bring them to the cell's state. Later calls pass the changed cell again, and the view
 * compares it with the rotation and satisfaction it last showed. From the difference it works out
 * which way to turn and whether an outlet has just been filled.
 */
#include "games/pipes/play/cell_view.h"

#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Plumber {
namespace {

constexpr Color kNormalCellBGColor = style::kCard;
constexpr Color kHintCellBGColor = Color::Hex(0x1F6B6E);
constexpr float kFillSeconds = 0.14f;

/// A picture for each shape of pipe, with the sides on which it is open before it is turned.
struct Drawing {
  const char* sprite;
  std::bitset<4> open;  ///< B, T, R, L.
};
constexpr Drawing kDrawings[] = {{"Pictures/stub", 0b0100},
                                 {"Pictures/straight", 0b0011},
                                 {"Pictures/bend", 0b0110},
                                 {"Pictures/tee", 0b1011},
                                 {"Pictures/cross", 0b1111}};

// Finds the picture by trying every shape in all four turns. The search does not stop at a match,
// so for a symmetric shape the last one stands: a straight pipe that fits at 0 and 2 ends at -180
// degrees, which looks the same. A pipe that fits no shape keeps an image without a sprite.
Image& AddPipe(Node& parent, Pipe pipe) {
  Image& image = parent.AddChild("Pipe").Stretch().Add<Image>();
  for (const Drawing& drawing : kDrawings) {
    for (int rotation = 0; rotation < 4; ++rotation) {
      if (Pipe{drawing.open}.Turned(rotation) != pipe) continue;
      image.SetSprite(drawing.sprite);
      image.node().SetRotation(-90.f * rotation);
    }
  }
  return image;
}

void AddMarks(Node& parent, PipeColor color, Color ink) {
  constexpr std::pair<PipeColor, const char*> kMarks[] = {{PipeColor::A, "Shapes/mark_heart"},
                                                          {PipeColor::B, "Shapes/mark_triangle"},
                                                          {PipeColor::C, "Shapes/mark_drop"}};
  std::vector<const char*> sprites;
  for (const auto& [primary, sprite] : kMarks) {
    // A mixed colour gets the mark of each primary that goes into it, and a primary just its own.
    if (IsIngredient(primary, color)) sprites.push_back(sprite);
  }
  const float side = parent.Size().x;
  const auto count = static_cast<float>(sprites.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // One mark sits in the middle. Two start at 180 degrees and go on to 0, side by side; three go
    // to 210, 90 and -30, a triangle with its point up.
    const Vec2 place =
        count == 1 ? Vec2{} : Direction((count == 2 ? 180.f : 210.f) - 360 * i / count) * side * 0.18f;
    parent.AddChild("Mark")
        .SetPosition(place)
        .SetSize(side * (count == 1 ? 0.46f : 0.32f))
        .Add<Image>(sprites[i], ink);
  }
}

}  // namespace

Color PaintOf(PipeColor color) {
  // Indexed by the enum's value, so the paints must stay in the order of PipeColor.
  constexpr Color kPaints[kPipeColorCount] = {Color::Hex(0x8990CC), style::kRed,         style::kYellow,
                                              style::kBlue,         style::kOrange,      style::kPurple,
                                              style::kGreen,        Color::Hex(0xC29A78)};
  return kPaints[static_cast<int>(color)];
}

void DressTerminal(Node& node, PipeColor color, bool isOutlet) {
  const float side = node.Size().x;
  Panel& body = style::Tile(node, PaintOf(color));
  AddMarks(node, color, style::kInk);
  if (!isOutlet) return;

  body.radius = Panel::kRound;
  body.lip = 0;
  // The lid lies over a body that is already painted and marked, so fading it out is all that
  // filling an outlet takes. Its dark disc covers 0.8 of the width: on an outlet 100 wide, a ring
  // of 10 in the awaited colour stays visible around it.
  Node& lid = node.AddChild("Empty").SetSize(side);
  lid.AddChild("Hollow").SetSize(side * 0.8f).Add<Panel>(style::kInk, Panel::kRound);
  AddMarks(lid, color, PaintOf(color));
}

CellView& CellView::Dress(Node& node, const Cell& cell) {
  const float side = node.Size().x;
  auto& view = node.Add<CellView>();
  view.background_ = style::Tile(node.AddChild("Background").SetSize(side * 0.95f), kNormalCellBGColor);
  view.background_->sheen = 0.06f;
  view.background_->lip = side * 0.04f;

  // Above every cell's background, so that a turning pipe is not cut off by its neighbours.
  view.pipeParent_ = node.AddChild("Pipes").SetSize(side).SetOrder(Order::kCanvas + 1);
  for (std::size_t i = 0; i < cell.form.pipes.size(); ++i) {
    // Images are kept in the order of the cell's pipes, because UpdatePipeColor matches them by
    // index.
    view.pipeImages_.emplace_back(AddPipe(*view.pipeParent_, cell.form.pipes[i]))->color =
        PaintOf(cell.ColorOf(i));
  }
  if (cell.Type() != CellType::Middle) {
    Node& terminal = node.AddChild("Terminal").SetSize(side * 0.66f).SetOrder(Order::kCanvas + 1);
    DressTerminal(terminal, cell.data.DefaultColor, cell.Type() == CellType::End);
    // A tank has no "Empty" child, so the reference stays unset, as it does for a middle cell.
    // UpdatePipeColor takes that to mean there is no outlet.
    view.outletLid_ = terminal.Find("Empty");
  }
  view.ApplyRotationOnImage(cell, 0);
  view.UpdatePipeColor(cell);
  return view;
}

void CellView::ApplyRotationOnImage(const Cell& cell, float seconds) {
  // The short way round.
  const int turns = ((cell.RotationValue - std::exchange(shownRotation_, cell.RotationValue) + 1) & 3) - 1;
  // The masking above leaves -1 to 2 quarter turns: from 3 to 0 is one step on, from 0 to 3 one
  // step back. The angle is added up here and not read from the node, so a turn that is cut short
  // by the next one still ends square.
  angle_ -= 90.f * turns;
  tween::KillAll(*pipeParent_);
  const Tween turn = tween::RotateTo(*pipeParent_, angle_, seconds);
  if (seconds == 0) turn.Finish();
  if (cell.IsHint) tween::ColorTo(*background_, kHintCellBGColor, kFillSeconds);
}

bool CellView::UpdatePipeColor(const Cell& cell) {
  for (std::size_t i = 0; i < pipeImages_.size(); ++i) {
    if (pipeImages_[i]->color != PaintOf(cell.ColorOf(i)))
      tween::ColorTo(*pipeImages_[i], PaintOf(cell.ColorOf(i)), kFillSeconds);
  }
  // Stores the new state and leaves if it equals the old one, so an outlet that stays filled is
  // not celebrated on each update.
  if (!outletLid_ || std::exchange(satisfied_, cell.IsSatisfied()) == cell.IsSatisfied()) return false;
  tween::FadeTo(*outletLid_, satisfied_ ? 0 : 1, kFillSeconds);
  // Losing the colour only brings the lid back; the bump, the sparks and the true result are for
  // gaining it.
  if (!satisfied_) return false;
  style::Bump(*outletLid_->Parent());
  style::Sparks(*outletLid_->Parent(), {}, PaintOf(cell.data.DefaultColor), node().Size().x * 0.8f)
      .SetOrder(Order::kCanvas + 2);
  return true;
}

}  // namespace dozen::Plumber
