// The board: builds a level, turns its cells, and ends it.
#pragma once

#include <vector>

#include "engine/statics.h"
#include "games/pipes/play/cell_view.h"
#include "games/pipes/play/messages.h"
#include "games/pipes/play/popup.h"

namespace dozen::Plumber {

/// Its node is a child of the canvas, and holds the cells.
class GamePlayManager : public Component, public Singleton<GamePlayManager> {
 public:
  struct UndoAction {
    int cell;
    int rotValue;
  };

  Ref<MS::Popup> menuPopup, gameOverPopup;
  Ref<MessagePopup> messages;
  Ref<Compliment> compliment;
  /// With whether the level could be built.
  Signal<bool> onSetUp;

  const Network& network() const { return network_; }
  bool isGameOver() const { return isGameOver_; }
  /// From the solving turn until the player has closed the result.
  bool IsShowingResult() const { return isGameOver_ && !closeGameOver_; }
  /// While it waits for the next level.
  bool IsLeaving() const { return isLeaving_; }

  void OnButtonClick(int cell);
  void Undo();
  /// False when there is no board to give it on.
  bool GiveHint();
  /// The menu's button: on to the next level, for coins if this one has never been completed.
  void NextGame();
  /// The result's button.
  void OnNextBtn();

 protected:
  void OnCreate() override { BecomeInstance(); }
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetupLevel();
  void FixHintedCells();
  bool LoadLevel();
  void BuildCells();
  void Turn(int cell, int rotation);
  Routine RotatePipe();
  void CheckGameOver();
  Routine ShowingGameOver(float delay);
  void RecordCompletion() const;
  void GoOn(float delay);

  Level level_;
  Network network_;
  std::vector<Ref<CellView>> views_;  ///< Null for a blank cell.
  std::vector<UndoAction> undoList_;
  bool isGameOver_ = false, closeGameOver_ = false, isRotating_ = false;
  bool isLeaving_ = false;
  /// The level's time of play, which stands still under any window over the board.
  double playSeconds_ = 0;
  Rect room_;
};

}  // namespace dozen::Plumber
