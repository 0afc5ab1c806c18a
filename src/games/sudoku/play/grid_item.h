// A cell on the screen, and the box that holds it.
#pragma once

#include <map>
#include <vector>

#include "engine/graphics/panel.h"
#include "engine/graphics/text.h"
#include "engine/signal.h"
#include "engine/ui/grid_layout.h"
#include "games/sudoku/rules/cell.h"

namespace dozen::Sudoku {

/// Its mates are all `GridItem`s.
class GridItem : public Component, public Cell {
 public:
  /// A cell was tapped; with it come its candidates, or null. Only the open board listens.
  using ClickSignal = Signal<GridItem&, const std::vector<int>*>;
  static ClickSignal& GridItemOnClick();

  Ref<Panel> face;
  /// The given, or the one candidate.
  Ref<Text> valueText;
  /// The pencil marks, which show in place of `valueText` for several candidates: a child for each digit.
  Ref<Node> numberBox;
  Ref<Node> selectedImage;
  /// Lights the mates of the selected cell.
  Ref<Node> IdentificationImage;
  /// Flashes as a row, column or box is completed.
  Ref<Node> glint;

  /// For each game, in this order.
  void InitGridItem();
  void SetGridTopicValue(int value);
  void SetGridSolutionValue(int value) { solutionValue = value; }

  /// Enters or removes a digit. True if the cell now holds it.
  bool SetNumber(int number);
  /// Fills in the solution as a hint.
  void Prompt();

  /// Changes nothing on a cell that cannot be edited.
  void ShowSelectedImage(bool show);
  /// Lights this cell's mates.
  void ShowIdentificationImage();
  /// Puts this cell's own light out.
  void HideIdentificationImage() { IdentificationImage->SetActive(false); }

  /// Sends a ripple through each of its row, column and box that is complete. Returns how many are.
  int CelebrateCompleted();
  /// Swells and flashes as a ripple that starts at `origin` passes.
  void Ripple(const Cell& origin);

  void ThisItemOnClick() { GridItemOnClick().Emit(*this, &candidateNumberList); }

 protected:
  void OnCreate() override { InitNumberBox(); }

 private:
  void InitNumberBox();
  void ShowNumberBox();
  void HideNumberBox();

  std::map<int, Ref<Node>> numberBoxChildrenDict;
};

/// A box of the board.
class Palace : public Component {
 public:
  std::vector<Cell*> ChildrenList;
  GridLayout layout;

  /// Adds a cell, whose node is already a child of this one, and puts it in the next place.
  void SetChildren(GridItem& cell);
};

}  // namespace dozen::Sudoku
