// The prize wheel, which can be spun once in 24 hours.
#pragma once

#include <array>

#include "engine/graphics/particles.h"
#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "games/pipes/play/popup.h"

namespace dozen::Plumber {

/// It must start before the `HomeScene`.
class DailyWheel : public Component {
 public:
  /// Clockwise from the slot that is under the pointer at rest.
  static constexpr std::array rewardAmount{100, 30, 200, 50, 388, 20, 150, 80};
  static constexpr int kSlotDegrees = 360 / rewardAmount.size();
  static constexpr float spintime = 8;

  Ref<MS::Popup> popup;
  Ref<Node> spinWheel;
  Ref<Button> closeBtn, spinBtn, spinAginBtn;
  /// Grows with the prize, and shrinks away again.
  Ref<Node> rewards;
  Ref<Text> rewardText;
  Ref<Particles> rewardParticle;

  void ShowDailyWheel();
  void OnSpinBtn();
  void OnSpinAgainBtn() {}

 protected:
  void OnStart() override;

 private:
  void UpdateUI();
  Routine Spin(int slot);
};

}  // namespace dozen::Plumber
