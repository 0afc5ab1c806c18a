// The result of a solved level.
#pragma once

#include "kit/dialog.h"

namespace dozen::Wendary {

class WinDialog : public kit::Dialog {
 public:
  std::vector<Ref<Node>> stars;
  Ref<Text> levelName;

  /// After a world's last level it leads to the level selection.
  void OnNextClick();
  void OnMenuClick();

 protected:
  void OnStart() override;
  /// The solved board behind it has nothing more to offer.
  void OnBackKey() override { OnMenuClick(); }

 private:
  Routine ShowStars(int count);
  void LeaveFor(int scene);
};

}  // namespace dozen::Wendary
