// The field: pools of objects that every level is built from, and the grid that they stand on.
#pragma once

#include <map>
#include <vector>

#include "games/kelvaro/play/square.h"
#include "games/kelvaro/rules/board.h"
#include "games/kelvaro/rules/design.h"

namespace dozen::Kelvaro {

class GameFieldManager {
 public:
  struct Settings {
    int cellsQTY = 64, squaresQTY = 12, dirChangersQTY = 12, starsQTY = 12, teleportsQTY = 4,
        colorChangersQTY = 6;
    float cellGap = kCellGap;
  };
  struct SceneSettings {
    Ref<Node> gameField;  ///< A root at the world's origin.
    Ref<Node> frame;      ///< The card under the cells.
    Ref<Node> topObj;     ///< The grid is centred in the room under the middle of this bar.
  };

  GameFieldManager(Settings settings, SceneSettings scene) : settings_(settings), scene_(std::move(scene)) {}

  /// The level that stands on the field, and where its squares are or are sliding to.
  Board board;
  Pieces pieces;

  /// Builds the pools.
  void Initialize();
  /// Returns every object to its pool.
  void ResetAll();
  /// Lays out empty cells and scales every object to them. False, with an error logged, when the pool has too
  /// few.
  bool GenerateCellsGrid(int rows, int columns, float scaleCoeff);

  /// The next free object of a kind. None for cells, which the grid hands out.
  FieldObject* GetFieldObj(FieldObjectTypes type) const;
  /// Stands `object` on a cell and activates it.
  void Place(FieldObject& object, int cell);
  /// The star, changer or teleport that was placed on a cell.
  FieldObject& GetFieldObjOnCell(int cell) const { return *fixtures_.at(cell); }

  /// In reading order.
  const std::vector<Ref<Cell>>& ActiveCells() const { return activeCells_; }
  /// Those in play, in the order of `pieces`.
  const std::vector<Ref<Square>>& Squares() const { return squares_; }
  Vec2 PositionOf(int cell) const { return activeCells_.at(cell)->node().WorldPosition(); }

  void SetVisible(bool visible) { scene_.gameField->SetActive(visible); }

 private:
  Node& BuildPool(std::string holderName, const char* prefab, const std::string& prefix, int count);

  Settings settings_;
  SceneSettings scene_;
  std::map<FieldObjectTypes, std::vector<Ref<FieldObject>>> pools_;
  Ref<Node> genericCellsHolder_, activeCellsHolder_;
  std::vector<Ref<Cell>> activeCells_;
  std::vector<Ref<Square>> squares_;
  std::map<int, Ref<FieldObject>> fixtures_;
};

}  // namespace dozen::Kelvaro
