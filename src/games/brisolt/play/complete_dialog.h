// Where the player goes from a completed level.
#pragma once

#include "kit/dialog.h"

namespace dozen::Brisolt {

class CompleteDialog : public kit::Dialog {
 public:
  void OnReplayClick();
  void OnNextClick();
  void OnMenuClick();

 protected:
  /// The board behind is done with, so the key leads on, to the level list.
  void OnBackKey() override { OnMenuClick(); }
};

}  // namespace dozen::Brisolt
