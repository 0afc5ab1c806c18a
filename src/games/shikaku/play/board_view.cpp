/*
 * Shows one board and animates it. Build adds the cells row by row, the order by which ViewOf
 * finds them, then paints each clue's cell and gives it its clue and star. CentreOf places
 * everything and CellAt reverses it, both through Pitch and Middle. ShowPaint records the region
 * of a cell, and Paint reads those records to bridge the gaps between neighbours of one region.
 */
#include "games/shikaku/play/board_view.h"

#include <fmt/core.h>

#include "engine/graphics/painter.h"
#include "games/shikaku/play/content.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::shikaku {
namespace {

constexpr float kReferenceCells = 5;
constexpr float kGap = 0.05f;

// The parts of a cell, as large as they are on a board of five by five.
constexpr float kFrameSize = 0.72f, kFrameRadius = 0.13f;
constexpr float kFaceSize = 0.65f;
constexpr float kNumberPlate = 0.42f, kNumberType = 0.3f;
constexpr float kIconPlate = 0.52f, kIconPitch = 0.14f, kIconSquare = 0.125f;
constexpr Vec2 kStarPosition{0, 0.3f};
constexpr float kStarSize = 0.24f;
constexpr float kSpotSize = 0.3f, kSpotRim = 0.035f;
constexpr float kHandHeight = 0.8f;

constexpr Color kBlankFrame = style::kSkyTop;
constexpr Color kPlate = style::kInk.WithAlpha(0.92f);

constexpr float kWaveSeconds = 0.03f;  ///< From one diagonal of cells to the next.
constexpr float kHandSecondsPerCell = 0.3f;

/// Darker than the paint, except for the two paints that are as dark as the board.
Color TrayColor(int k) {
  const Color paint = colors[k];
  // Blue and black, regions 2 and 9, are the paints with neither red nor green.
  return paint.r + paint.g == 0 ? paint.Lighter(0.5f) : paint.Darker(0.36f);
}

/// A clue lies on a dark plate, so that it reads alike on every colour.
void AddClue(Node& face, const Clue& clue) {
  Node& plate = face.AddChild("plate").SetY(kFaceSize * 0.02f);
  if (const int* number = std::get_if<int>(&clue)) {
    plate.SetName(fmt::format("number_{}", *number)).SetSize(kNumberPlate).Add<Panel>(kPlate, Panel::kRound);
    style::Label(plate, std::to_string(*number), kNumberType);
    return;
  }
  plate.SetSize(kIconPlate).Add<Panel>(kPlate, kIconPlate * 0.17f);
  const Icon& icon = std::get<Icon>(clue);
  for (int n = 0; n < std::ssize(icon); ++n) {
    if (icon[n] == kEmptyItem) continue;
    // Squares run along the rows, the first at (-0.14, -0.14). Subtracting 1 centres the icon only
    // while kIconSide is 3.
    const Vec2 place = Vec2(n % kIconSide - 1, n / kIconSide - 1) * kIconPitch;
    plate.AddChild(std::to_string(n))
        .SetPosition(place)
        .SetSize(kIconSquare)
        .Add<Panel>(kWhite.WithAlpha(icon[n] == kMarkedItem ? 0.5f : 1), kIconSquare * 0.2f);
  }
}

Node& AddStar(Node& face) {
  Node& star = face.AddChild("gridstar").SetPosition(kStarPosition).SetSize(kStarSize).SetActive(false);
  star.Add<Image>("Pictures/gridstar");
  return star;
}

}  // namespace

void BoardView::Build(const Level& level) {
  // Set before any cell is added, because Pitch, Middle and ViewOf all read it.
  level_ = level;
  // The longer side decides. A grid of 8 by 6 gives 5 / 8 = 0.625, which shrinks a frame from 0.72
  // to 0.45.
  scale_ = kReferenceCells / std::max(level.gridSizeX, level.gridSizeY);
  for (int y = 0; y < level.gridSizeY; ++y) {
    for (int x = 0; x < level.gridSizeX; ++x) AddCell({x, y});
  }
  for (int k = 1; k <= level.RegionCount(); ++k) {
    const Region& region = level.RegionAt(k);
    ShowPaint(region.clueCell, k);
    Node& face = ViewOf(region.clueCell).face->node();
    AddClue(face, region.clue);
    stars_.emplace_back(AddStar(face));
  }
  tip_ = node().AddChild("tip");
  hand_ = style::Hand(node().AddChild("hand").SetActive(false), kHandHeight);
}

void BoardView::AddCell(Cell cell) {
  Node& frame =
      node().AddChild("squareFrame").SetPosition(CentreOf(cell)).SetSize(kFrameSize).SetScale(scale_);
  Node& face = frame.AddChild(fmt::format("spbg_{}_{}", cell.x, cell.y)).SetSize(kFaceSize);
  cells_.push_back(
      {cell, frame.Add<Panel>(kBlankFrame, kFrameRadius), style::Tile(face, kWhite.WithAlpha(0))});
  // The wave starts at x = 0 in the row of highest y. On a board of five by five, the cell (4, 0)
  // comes last, after 8 * 0.03 = 0.24 seconds.
  style::PopIn(frame, kWaveSeconds * (cell.x + level_.gridSizeY - 1 - cell.y));
}

// The gap is not scaled, so the longer side grows slightly with the number of cells: 5 * 0.77 -
// 0.05 = 3.8 units for five, 8 * 0.5 - 0.05 = 3.95 for eight.
float BoardView::Pitch() const { return kFrameSize * scale_ + kGap; }

Vec2 BoardView::Middle() const { return Vec2(level_.gridSizeX - 1, level_.gridSizeY - 1) / 2.f; }

Vec2 BoardView::Extent() const { return Vec2(level_.gridSizeX, level_.gridSizeY) * Pitch() - kGap; }

Vec2 BoardView::CentreOf(Cell cell) const { return (Vec2(cell) - Middle()) * Pitch(); }

std::optional<Cell> BoardView::CellAt(Vec2 screen) const {
  // Rounding to the nearest centre shares each gap between its two cells. A point more than half a
  // pitch beyond the outer centres gives a cell outside the level, and so none.
  const Cell cell = glm::round(node().FromScreen(screen) / Pitch() + Middle());
  return level_.Contains(cell) ? std::optional(cell) : std::nullopt;
}

void BoardView::ShowPaint(Cell cell, int k) {
  CellView& view = ViewOf(cell);
  view.region = k;
  view.frame->color = TrayColor(k);
  view.face->color = colors[k];
  Node& face = view.face->node();
  // Stops the growth begun by an earlier paint, so that two tweens do not fight over the scale.
  // Only the face is touched; the frame's entrance goes on.
  tween::KillAll(face);
  tween::ScaleTo(face.SetScale(0.45f), 1, 0.22f).SetEase(Ease::OutBack);
}

bool BoardView::ShowStar(int k, bool lit) {
  Node& star = *stars_.at(k - 1);
  // Must be read before SetActive changes the answer.
  const bool isNew = lit && !star.IsActiveSelf();
  star.SetActive(lit);
  if (isNew) {
    style::PopIn(star);
    style::Sparks(node(), CentreOf(level_.RegionAt(k).clueCell), style::kYellow, Pitch());
  }
  return isNew;
}

void BoardView::ShowTip(int k) {
  HideTip();
  const Region& region = level_.RegionAt(k);
  for (const Cell cell : region.solution) {
    // The clue's cell is painted from the start and needs no spot.
    if (cell == region.clueCell) continue;
    Node& spot = tip_->AddChild("spot").SetPosition(CentreOf(cell)).SetSize(kSpotSize).SetScale(scale_);
    spot.Add<Panel>(colors[k], Panel::kRound);
    spot.Add<Panel>(style::kText, Panel::kRound).stroke = kSpotRim;
    // Spots spread outwards from the clue: one that lies two cells away waits 0.6 seconds.
    style::PopIn(spot, kHandSecondsPerCell * glm::length(Vec2(cell - region.clueCell)));
  }
}

void BoardView::HideTip() { tip_->DestroyChildren(); }

void BoardView::Demonstrate(std::optional<int> k) {
  // Asking again for the region already shown returns here, so frequent calls do not restart the
  // hand.
  if (std::exchange(demonstrated_, k) == k) return;
  tween::KillAll(hand_->SetActive(k.has_value()));
  if (!k) return;
  std::vector<Vec2> points;
  for (const Cell cell : StrokeThrough(level_.RegionAt(*k))) points.push_back(CentreOf(cell));
  style::Demonstrate(*hand_, points, kHandSecondsPerCell * points.size());
}

void BoardView::Celebrate() {
  HideTip();
  Demonstrate(std::nullopt);
  for (const CellView& view : cells_) {
    // Frames rest at scale_, not at 1. This wave starts at the cell (0, 0) and takes twice as long
    // per diagonal as the entrance.
    style::Bump(view.frame->node(), scale_).SetDelay(2 * kWaveSeconds * (view.cell.x + view.cell.y));
  }
}

void BoardView::Paint(Painter& painter, const Rect&) {
  const Vec2 frameSize(kFrameSize * scale_);
  for (const CellView& view : cells_) {
    if (view.region == Grid::kBlank) continue;
    const auto joins = [&](Cell step) {
      // Contains must come first: a cell one past the end of a row would otherwise index the first
      // cell of the next row.
      return level_.Contains(view.cell + step) && ViewOf(view.cell + step).region == view.region;
    };
    const auto span = [&](Cell step) {
      const Rect both{CentreOf(view.cell) - frameSize / 2.f, CentreOf(view.cell + step) + frameSize / 2.f};
      painter.RoundedRect(both, kFrameRadius * scale_, view.frame->color, view.frame->color);
    };
    // Looking only towards higher x and y draws each pair once. It also keeps the first corner of
    // `both` the lower one.
    if (joins({1, 0})) span({1, 0});
    if (joins({0, 1})) span({0, 1});
    // Two by two cells of one region leave a hole where their gaps cross. Only when all four match
    // may one rectangle cover them, or it would hide a cell of another region.
    if (joins({1, 0}) && joins({0, 1}) && joins({1, 1})) span({1, 1});
  }
}

}  // namespace dozen::shikaku
