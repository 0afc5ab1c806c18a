// Saving and resuming the game in progress: one for each of the hub's two buttons.
#pragma once

#include "engine/component.h"
#include "engine/statics.h"
#include "games/blocks/rules/document.h"

namespace dozen::blocks {

/// Whether the player came by the hub's hexagon button, whatever mode is being played now.
bool IsHexagonLaunch();

class GameDataManager : public Component, public Singleton<GameDataManager> {
 public:
  /// The game as it was last resumed or saved.
  GameDocument GameDoc;
  /// 1 from the player's choosing the guided game to its end.
  int isHelpRunning = 0;
  /// Tells the gameplay screen that opens next to begin with `GameDoc`.
  bool PlayFromLastStatus = false;
  /// The game before the last drop, to which undo goes back, and after it.
  std::optional<GameDocument> lastMoveData, currentMoveData;

  /// The preference that holds this launch's saved game.
  static const char* GameKey();
  static bool HasResumableGame();

  /// Stores the game, if the board or a window that pauses it is on top. The guided game is never stored.
  void Save();
  /// Opens the saved game, if there is one to resume. One that cannot be resumed is deleted.
  void CheckForLastStatus();
  /// Forgets the saved game and both snapshots.
  void ResetGameData();
  /// Forgets the snapshots, in memory and stored, so that there is nothing to undo.
  void ForgetSnapshots();

 protected:
  void OnCreate() override { BecomeInstance(); }
  void OnStart() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { Save(); }
};

}  // namespace dozen::blocks
