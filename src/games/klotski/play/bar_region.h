// The board: builds a level's bars, counts and undoes moves, and ends the level.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/statics.h"
#include "games/klotski/play/bar.h"

namespace dozen::Klotski {

/// Its node's origin is the board's lower left corner.
class BarRegion : public Component, public Singleton<BarRegion> {
 public:
  /// The side of the board; cells are as large as whole units allow.
  static constexpr int kBoardSide = 470;

  struct StackItem {
    Ref<Bar> bar;
    glm::ivec2 moveAmount;
  };

  Ref<Text> moveText, titleText, bestMoveText;
  Ref<Image> boardBackground, exitGate;
  /// One for each size of board, from `kMinMatrix` up.
  std::vector<std::string> boardSprites, exitGateSprites;

  /// With whether the level could be built.
  Signal<bool> onLoaded;
  /// After each move and undo.
  Signal<> onChanged;
  Signal<> onSolved;

  /// In the order of the level's file.
  const std::vector<Ref<Bar>>& listBars() const { return listBars_; }
  Bar* redBar() const { return redBar_; }
  bool IsSolved() const { return solved_; }
  bool CanUndo() const { return !movingSteps_.empty() && !solved_; }

  void Undo();

 protected:
  void OnCreate() override { BecomeInstance(); }
  void OnStart() override;

 private:
  bool LoadJsonLevel(int world, int level);
  void SpawnABar(const BarInfo& info);
  void PlaceExitGate();
  Layout CurrentLayout() const;
  void UpdateBarLimit();
  bool TakesInput() const;

  void OnMoveBar();
  void AddMovingStack(Bar& bar, glm::ivec2 amount);
  void ShowMoveCount();
  void ShowEndLevel();

  std::vector<Ref<Bar>> listBars_;
  std::vector<StackItem> movingSteps_;
  Ref<Bar> redBar_;
  int matrixSize_ = kMaxMatrix;
  float barSize_ = 0;
  int moveCount_ = 0;
  int designMove_ = 0;
  bool solved_ = false;
};

}  // namespace dozen::Klotski
