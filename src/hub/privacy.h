// The privacy notice, behind which the daily gift waits.
#pragma once

#include "engine/component.h"

namespace dozen::hub {

class Privacy : public Component {
 public:
  void OnPrivacyBtnClick();
  void GoMoreGame();
  /// Closes the panel and, the first time in a day, opens the gift.
  void OnRivacyHide();
};

}  // namespace dozen::hub
