// A gift box that holds free hints.
#pragma once

#include <string>

#include "kit/dialog.h"

namespace dozen::kit {

class GiftDialog : public Dialog {
 public:
  /// What shows while the box is closed, and once it is open.
  Ref<Node> before, after;
  Ref<Node> oneHint, multipleHints;
  Ref<Text> multipleHintText, multipleHintNumberText;
  /// Has the trigger "open".
  Ref<Animator> boxAnimator;
  int minHint = 1, maxHint = 2;

  /// Adds the hints to the player's as the dialog first shows, in the frame in which whoever opens it marks
  /// the gift received: closing it unopened, or a kill, keeps them.
  void Show() override;
  /// The first press opens the box, which takes a second.
  void OnOkDialog();
  /// Shows the hints that were given.
  void OpenBox();

 private:
  Routine OpenSoon();

  bool isOpeningBox_ = false;
  /// None until the dialog shows.
  int given_ = 0;
};

void BuildDailyGiftDialog(Node& root);
void BuildLevelGiftDialog(Node& root);

}  // namespace dozen::kit
