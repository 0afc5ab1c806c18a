// Where the player goes from a completed level.
#pragma once

#include "kit/dialog.h"

namespace dozen::Brisolt {

class CompleteDialog : public kit::Dialog {
 public:
  void OnReplayClick();
  void OnNextClick();
  void OnMenuClick();
};

}  // namespace dozen::Brisolt
