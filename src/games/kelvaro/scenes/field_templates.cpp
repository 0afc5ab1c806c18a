// What the field's objects look like.
#include "engine/collider.h"
#include "games/kelvaro/play/square.h"
#include "games/kelvaro/play/teleport.h"
#include "games/kelvaro/rules/design.h"
#include "games/kelvaro/scenes/scenes.h"
#include "style/palette.h"

namespace dozen::Kelvaro {
namespace {

constexpr Color kMarkInk = style::kInk.WithAlpha(0.72f);

/// A child with a picture. `size` and `position` are in cells.
Image& AddPicture(Node& parent, std::string name, std::string_view path, float size, Vec2 position = {},
                  Color color = kWhite) {
  // Converts cells to world units: a size of 0.8 becomes 0.8 × 2.6 = 2.08.
  return parent.AddChild(std::move(name))
      .SetSize(size * kCellWidth)
      .SetPosition(position * kCellWidth)
      .Add<Image>(path, color);
}

template <class T>
T& AddTile(Node& root) {
  // Shared by whatever lies on a cell, so that changers, stars and teleports have one size and one
  // drawing order, apart from the squares'.
  return root.SetSize(kCellWidth).SetOrder(FieldOrder::kTiles).Add<T>();
}

}  // namespace

// Starts out with the empty picture; the path of the blocked one is only stored on the component.
void BuildCell(Node& root) {
  Cell& cell = root.SetSize(kCellWidth).Add<Cell>();
  cell.emptyCellMat = "Pictures/cell";
  cell.blockedCellMat = "Pictures/wall";
  root.Add<Image>(cell.emptyCellMat);
}

void BuildDirectionChanger(Node& root) {
  AddTile<DirectionChanger>(root).SpriteRen = AddPicture(root, "Arrow", "Pictures/turn", 0.8f);
}

void BuildStar(Node& root) {
  Star& star = AddTile<Star>(root);
  star.SpriteRen = AddPicture(root, "Shape", "Pictures/star", 0.74f);
  star.mark = AddPicture(root, "Mark", "", 0.23f, {0, -0.005f}, kMarkInk);
}

void BuildColorChanger(Node& root) {
  ColorChanger& changer = AddTile<ColorChanger>(root);
  changer.SpriteRen = AddPicture(root, "Shape", "Pictures/paint", 0.8f);
  changer.mark = AddPicture(root, "Mark", "", 0.23f, {0, -0.13f}, kMarkInk);
}

void BuildTeleport(Node& root) {
  constexpr int kLamps = 10;
  Teleport& teleport = AddTile<Teleport>(root);
  Node& body = root.AddChild("Body");
  TeleportBehaviour& behaviour = body.Add<TeleportBehaviour>();
  teleport.teleportBehav = behaviour;

  Node& strokes = body.AddChild("Strokes");
  behaviour.strokeSprites.emplace_back(AddPicture(strokes, "Whirl", "Pictures/whirl", 0.66f));
  // The mark is held twice, as the teleport's mark and as one of the strokes, so whatever is done
  // to the strokes reaches it too.
  teleport.mark = behaviour.strokeSprites.emplace_back(AddPicture(strokes, "Mark", "", 0.2f));
  Node& anims = body.AddChild("Anims");
  for (int lamp = 0; lamp < kLamps; ++lamp) {
    // Lamp 0 sits at 90 degrees, lamp 1 at 54 and so on in steps of 36, on a circle of 0.4 cells.
    // The qualifier is needed because the `Direction` enumeration of this namespace hides the
    // function.
    const Vec2 position = 0.4f * dozen::Direction(90 - 360.f * lamp / kLamps);
    behaviour.animSprites.emplace_back(
        AddPicture(anims, "Lamp" + std::to_string(lamp), "Shapes/mark_circle", 0.11f, position));
  }
}

void BuildSquare(Node& root) {
  constexpr float kFaceY = 0.035f;  // The face lies above the lip.
  Square& square = root.SetSize(kCellWidth).SetOrder(FieldOrder::kSquares).Add<Square>();
  // The collider belongs to the root, not the body. The other templates here add none.
  root.Add<Collider>();

  // Wider than the square and a child of the root, with an order of its own, so it is independent
  // of the body. It stays inactive until something shows it.
  square.spriteRenFlash = AddPicture(root, "FlashCircle", "Pictures/halo", 1.4f, {}, kWhite.WithAlpha(0.75f));
  square.spriteRenFlash->node().SetOrder(FieldOrder::kFlashes).SetActive(false);

  square.SpriteRen = AddPicture(root, "Body", "Pictures/square", 1);
  // The arrow, mark and badge hang from the body, so moving or scaling the body takes them along
  // while the root stays put.
  Node& body = square.SpriteRen->node();
  square.body = body;
  square.transDirection =
      AddPicture(body, "Direction", "Pictures/arrow", 0.56f, {0, kFaceY}, style::kInk).node();
  square.mark = AddPicture(body, "Mark", "", 0.2f, {-0.32f, 0.33f}, kMarkInk);
  square.badge = AddPicture(body, "Badge", "Shapes/star", 0.22f, {0.32f, 0.33f}).node().SetActive(false);
}

}  // namespace dozen::Kelvaro
