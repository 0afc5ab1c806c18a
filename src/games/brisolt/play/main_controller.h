// The play scene: loads the chosen level, sells hints, and records a completion.
#pragma once

#include "engine/graphics/text.h"
#include "games/brisolt/play/tile_region.h"
#include "kit/base_controller.h"

namespace dozen::Brisolt {

/// It goes on the scene's canvas.
class MainController : public kit::BaseController, public Singleton<MainController> {
 public:
  Ref<TileRegion> tileRegion;
  Ref<Text> levelText;
  /// Teaches on the very first level, and tells of a level that could not be loaded.
  Ref<Text> notice;

  /// Sends the pieces back to the tray; what is stored of the level stays.
  void Replay();
  void ShowHint();

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// The teaching hand keeps out of sight under a dialog.
  void OnUpdate() override;

 private:
  bool LoadLevel();
  void ProcessLevelGift();
  /// The very first level teaches.
  bool Teaches() const;
  void Teach();
  void AskRate();
  void OnComplete(int numTile);
  /// Stores where the pieces are, for the next time that the level opens.
  void SavePrefs();
  void SaveHints();

  int world_ = 1, level_ = 1;
  /// Of the level's text, stored with its placement.
  std::string fingerprint_;
  /// The wait between the last piece and the completion dialog.
  RunningRoutine celebration_;
  Ref<Node> hand_;
};

}  // namespace dozen::Brisolt
