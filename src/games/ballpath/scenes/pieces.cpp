// The things that lie on a board, and the catalogue of their pictures.
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/mono_utils.h"
#include "games/ballpath/play/tile.h"
#include "games/ballpath/scenes/scenes.h"

namespace dozen::Wendary {
namespace {

/// A picture's name ends in its open sides, as in "Tiles/normal_up_left".
void AddPictures(MonoUtils& catalogue, const std::vector<Path>& sides) {
  // In the order of the `Path` enumerators, because a side's number is the index here.
  constexpr const char* kSideNames[] = {"_up", "_down", "_left", "_right"};
  std::string ending;
  std::vector<Cell> directions;
  for (const Path side : sides) {
    ending += kSideNames[static_cast<int>(side)];
    directions.push_back(GetPathVector(side));
  }

  // Adds to both lists at once, so that a tile and its picture share an index. The hint lists
  // below are paired in the same way.
  const auto addTile = [&](Tile::Type type, const std::string& name) {
    catalogue.tilePs.push_back({type, sides});
    catalogue.tileSprites.push_back("Tiles/" + name + ending);
  };
  // A single open side ends a track, so it belongs to a start or a goal: left gives
  // "Tiles/start_left" and "Tiles/goal_left". Blank tiles and those with two sides are fixed or
  // normal.
  if (sides.size() == 1) {
    addTile(Tile::Type::Start, "start");
    addTile(Tile::Type::Goal, "goal");
  } else {
    addTile(Tile::Type::Fixed, "fixed");
    addTile(Tile::Type::Normal, "normal");
  }
  // A tile without an opening carries no track and needs no hint picture.
  if (sides.empty()) return;
  catalogue.hintPaths.push_back(directions);
  catalogue.hintSprites.push_back("Hints/hint" + ending);
}

}  // namespace

void AddCatalogue() {
  auto& catalogue = NewNode("MonoUtils").Add<MonoUtils>();
  catalogue.tilePrefab = kTilePrefab;
  catalogue.tileHintPrefab = kTileHintPrefab;
  catalogue.ballPrefab = kBallPrefab;
  catalogue.starPrefab = kStarPrefab;

  AddPictures(catalogue, {});
  for (const Path first : kSides) {
    AddPictures(catalogue, {first});
    for (const Path second : kSides) {
      // Takes each pair once, in enumerator order: "_up_left" exists, "_left_up" does not. One
      // blank, four single sides and six pairs make 22 tile pictures and 10 hint pictures.
      if (first < second) AddPictures(catalogue, {first, second});
    }
  }
}

void BuildTile(Node& root) { root.Add<Tile>().image = root.AddChild("Image").Add<Image>(); }
void BuildTileHint(Node& root) { root.Add<TileHint>().image = root.AddChild("Image").Add<Image>(); }
void BuildBall(Node& root) { root.Add<Image>("Pictures/ball"); }

void BuildStar(Node& root) {
  root.SetOrder(Order::kCanvas + 1).Add<Image>("Pictures/star");  // In front of the hint.
  root.Add<StarAnimation>();
}

}  // namespace dozen::Wendary
