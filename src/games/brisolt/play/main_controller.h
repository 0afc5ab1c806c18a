// The play scene: loads the chosen level, sells hints, and records a completion.
#pragma once

#include "engine/graphics/text.h"
#include "games/brisolt/play/tile_region.h"
#include "kit/base_controller.h"
#include "kit/dialog.h"

namespace dozen::Brisolt {

/// It goes on the scene's canvas.
class MainController : public kit::BaseController, public Singleton<MainController> {
 public:
  Ref<TileRegion> tileRegion;
  Ref<Text> levelText;
  /// Teaches on the very first level, and tells of a level that could not be loaded.
  Ref<Text> notice;

  void Replay();
  void ShowHint();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  bool LoadLevel();
  void ProcessLevelGift();
  void Teach();
  void OnComplete(int numTile);

  int world_ = 1, level_ = 1;
};

class CompleteDialog : public kit::Dialog {
 public:
  void OnReplayClick();
  void OnNextClick();
  void OnMenuClick();
};

/// Makes the hints on its node glow.
class HintEffect : public Component {
 protected:
  void OnStart() override;
};

}  // namespace dozen::Brisolt
