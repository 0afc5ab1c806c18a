// One game on the board: what follows a drop, the tools, and how the game ends.
#pragma once

#include <deque>

#include "games/blocks/play/block_tray_manager.h"
#include "games/blocks/play/bomb_field.h"
#include "games/blocks/play/score_board.h"
#include "games/blocks/play/shape_drag.h"
#include "games/blocks/play/timer_bar.h"
#include "games/blocks/rules/scoring.h"

namespace dozen {
class Button;
}

namespace dozen::blocks {

class ClassicHelp_Gameplay;

/// Begins, as it is created, with the saved game if one is being resumed and else with an empty board.
class GamePlay : public Component, public Singleton<GamePlay> {
 public:
  /// The mode of the gameplay screen that is open, or of the next one.
  static GameMode& GamePlayMode();
  /// Opens the gameplay screen for `mode` in place of the top window.
  static void Open(GameMode mode);

  Ref<BlockManager> board;
  Ref<BlockTrayManager> tray;
  std::vector<Ref<ShapeDrag>> drags;
  Ref<ScoreBoard> score;
  Ref<TimerBar> Timer;
  Ref<BombField> bombs;
  /// On a banner, whose parent covers the screen and is active while the banner shows.
  Ref<Text> txtGameOverReason;
  /// The guided game has the one, every other game the other.
  Ref<ClassicHelp_Gameplay> guide;
  Ref<Button> undoButton;

  int TotalMoves = 0;
  /// Revives left.
  int toolUseTimes = kRevives;

  /// Neither paused, nor lost, nor under another window.
  bool IsRunning() const;
  void TogglePauseGame(bool paused);

  bool IsShapeHeld() const;
  /// Drops a shape of the tray where it fits. Full lines then clear cell by cell, and the drop settles.
  void PlaceObject(Block& shape, Cell BlockToCheck);
  /// Does at once whatever is left of the last drop, so that nothing ever acts on half a move.
  void SettleDrop();
  /// Settles the last drop and has the player let go of any shape.
  void Interrupt();

  void OnUndoButtonPressed();
  /// The re-roll button: three new shapes, for coins.
  void Refresh();

  bool CanRevive() const;
  /// Pays, and goes on with a lost game.
  void Revive();
  /// A new game of the same mode, on this screen.
  void ResetGame();

  /// The game as it stands.
  GameDocument Describe() const;

 protected:
  void OnCreate() override;
  void OnEnable() override { EnableSettingsMenu(); }
  void OnUpdate() override;
  void OnDisable() override { DisableSettingsMenu(); }

 private:
  void EnableSettingsMenu();
  void DisableSettingsMenu();
  void FitTallScreen();
  /// Shows the board, bombs, score and tray of `game`.
  void Restore(const GameDocument& game);

  void CheckForRowColumn();
  void CompletedOnhelp(FullLine::Kind Completed);
  Routine ClearLines();
  void ClearNextCell();

  void SaveBoardData();
  void UpdateBlocksInCurrentMoveData();
  void ProcessUndo();

  void CheckForRestObjectPlacing();
  void LoadGameOver(Loss reason);
  Routine AnnounceLoss(Loss reason);

  /// A drop that has not settled.
  struct Drop {
    Cell anchor;
    int lines = 0;
    std::deque<Cell> toClear;
  };
  std::optional<Drop> drop_;
  RunningRoutine clearing_;
  RunningRoutine announcing_;
  bool isGamePaused_ = false;
  std::optional<Loss> lost_;
};

}  // namespace dozen::blocks
