/*
 * Mirrors the grid in nodes, frame by frame. Blocks are matched to nodes by id, so a node follows
 * its block while the piece falls, lands and sinks after a cleared row, and a node whose block is
 * gone shrinks away. The game's signals add the passing effects: a flash on landing, and a flash,
 * sparks and rising points for a row. The preview is likewise set afresh on each frame from the
 * spawner's next piece.
 */
#include "games/stackwell/play/well_view.h"

#include <cmath>

#include "games/stackwell/play/spawn_manager.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Stackwell {
namespace {

// How quickly a block closes in on its cell, per second.
constexpr float kSteering = 45;
// The slower rate while rows are being cleared. After 0.1 seconds about 30% of the distance is
// left at 12, against about 1% at 45.
constexpr float kSinking = 12;

constexpr Color kSpriteColors[kSpriteCount] = {style::kRed,   style::kOrange, style::kYellow,
                                               style::kGreen, style::kCyan,   style::kPurple};

// The first index is the piece's `nextLevel` and the second the child node, so the rows must keep
// the order of the shape numbers.
constexpr Vec2 kPreviewPlaces[kShapeCount][4] = {
    {{-50, -61}, {-2, -61}, {46, -61}, {-50, -14}}, {{-23, -15}, {25, -15}, {-23, -62}, {25, -62}},
    {{-50, -61}, {-2, -61}, {46, -14}, {-2, -14}},  {{-50, -61}, {-2, -61}, {46, -61}, {-2, -14}},
    {{-70, -41}, {-24, -41}, {23, -41}, {70, -41}}, {{-50, -14}, {-2, -14}, {46, -61}, {-2, -61}},
    {{-50, -61}, {-2, -61}, {46, -61}, {46, -14}},
};

std::string SpritePath(int sprite) { return "Sprites/" + SpriteName(sprite); }

}  // namespace

void WellView::OnCreate() {
  game->onRowCleared.Connect(*this, &WellView::CelebrateRow);
  game->onLanded.Connect(*this, [this] {
    for (const Block& block : game->grid.currentShape()->blocks)
      Flash(Rect::Around(block.cell, Vec2(0.94f)), 0.55f);
  });
}

void WellView::OnUpdate() {
  std::map<int, Ref<Node>> kept;
  for (const StackwellShape& shape : game->grid.Landed())
    Show(shape, game->IsDeleteRowNow() ? kSinking : kSteering, kept);
  if (game->grid.currentShape()) Show(*game->grid.currentShape(), kSteering, kept);
  // `Show` has moved every node still in use to `kept`, so what is left in `blocks_` belongs to
  // blocks that are gone. The tween holds its own copy of the reference, since this map ends with
  // the loop.
  for (const auto& [id, gone] : std::exchange(blocks_, std::move(kept))) {
    tween::ScaleTo(*gone, 0, 0.2f).SetEase(Ease::InBack).OnComplete([gone = gone] { gone->Destroy(); });
  }
}

void WellView::Show(const StackwellShape& shape, float sharpness, std::map<int, Ref<Node>>& kept) {
  constexpr float kCloseEnough = 0.01f;
  for (const Block& block : shape.blocks) {
    const Vec2 cell = block.cell;
    // A known id brings its node along. An unknown one yields an empty handle, which inserts
    // nothing, and so a new node is made in the block's cell.
    if (!kept.insert(blocks_.extract(block.id)).inserted) {
      kept[block.id] = node()
                           .AddChild("Block")
                           .SetTag("Block")
                           .SetPosition(cell)
                           .SetSize(1)
                           .Add<Image>(SpritePath(shape.sprite))
                           .node();
    }
    Node& seen = *kept[block.id];
    // The gap shrinks by a factor that depends on the time passed, so the glide looks the same at
    // any frame rate: at 45 and 60 frames a second, about 47% of it is left after each frame. Real
    // time lets blocks settle during a pause too.
    const Vec2 behind = (seen.Position() - cell) * std::exp(-sharpness * Time::RealDelta());
    seen.SetPosition(glm::length(behind) < kCloseEnough ? cell : cell + behind);
  }
}

void WellView::Flash(const Rect& area, float opacity) {
  Node& flash = node().AddChild("Flash").SetPosition(area.Centre()).SetSize(area.Size()).SetAlpha(opacity);
  flash.SetOrder(Order::kWorld + 1).Add<Panel>(kWhite, 0.17f);
  tween::FadeTo(flash, 0, 0.3f).InRealTime().OnComplete([&flash] { flash.Destroy(); });
}

void WellView::CelebrateRow(int row) {
  // Cells are centred on whole coordinates, so ten columns, 0 to 9, would have their middle at
  // 4.5.
  const Vec2 middle((kColumns - 1) / 2.f, row);
  Flash(Rect::Around(middle, {kColumns, 1}), 1);
  for (const StackwellShape& shape : game->grid.Landed()) {
    for (const Block& block : shape.blocks) {
      if (block.cell.y == row)
        style::Sparks(node(), block.cell, kSpriteColors[shape.sprite], 1.8f).SetOrder(Order::kWorld + 1);
    }
  }
  Node& points = node().AddChild("Points").SetPosition(middle).SetOrder(Order::kWorld + 2);
  style::Label(points, "+" + std::to_string(kRowPoints), 1.5f, style::kText);
  tween::MoveBy(points, {0, 2.5f}, 0.8f);
  // The fade waits 0.5 seconds and takes 0.3, so it ends together with the rise of 0.8, and the
  // node can go.
  tween::FadeTo(points, 0, 0.3f).SetDelay(0.5f).OnComplete([&points] { points.Destroy(); });
}

void NextShapePreview::OnUpdate() {
  const std::optional<NextShape>& next = SpawnManager::Get().next;
  for (int i = 0; i < 4; ++i) {
    // With no next piece the blocks are hidden and keep their old places.
    Node& block = node().Children()[i]->SetActive(next.has_value());
    if (next)
      block.SetPosition(kPreviewPlaces[next->nextLevel][i])
          .Get<Image>()
          .SetSprite(SpritePath(next->spriteIndex));
  }
}

}  // namespace dozen::Stackwell
