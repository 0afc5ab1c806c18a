// Routes each tap and the back key by what the game is doing: playing, paused, or choosing a colour.
#pragma once

#include <string>

#include "games/twinkle/play/twinkle_tools.h"

namespace dozen::twinkle {

/// The game acts as a finger goes down, on the button of that name under it or else on the board.
class TwinkleInput : public Component {
 public:
  Ref<TwinkleGamePlay> game;
  Ref<TwinkleTools> tools;
  /// Says under the board how stars are popped.
  Ref<Text> howToPop;

 protected:
  void OnStart() override { ShowTapMode(); }
  void OnUpdate() override;

 private:
  /// Some buttons keep all input away for this long.
  static constexpr float kGateSeconds = 1;

  void TapWhilePlaying(const std::string& button, Vec2 point);
  void TapWhileChoosing(const std::string& button);
  void TapWhilePaused(const std::string& button);
  Routine TouchBegun(Vec2 point);
  void TapStar(int index);

  Routine DoPause();
  void ShowTapMode();
  void GoBack();
  void DoRetry();
  void LeaveFor(const std::string& scene);

  float timeSpace_ = kGateSeconds;
  bool isPaused_ = false;
  Ref<Node> pausePanel_;
};

}  // namespace dozen::twinkle
