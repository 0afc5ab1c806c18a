// The daily sign-in gift: coins that grow over a cycle of seven days.
#pragma once

#include <array>

#include "engine/color.h"
#include "services/page.h"

namespace dozen {

class RegisterPage : public Page {
 public:
  static constexpr std::array<int, 7> kRewards{300, 366, 466, 500, 1000, 1200, 2888};
  static constexpr const char* kFirstDateKey = "FirstRegisterDate";
  static constexpr const char* kLastDateKey = "RegisterLastDate";
  static constexpr const char* kNextDayKey = "RegisterNum";

  /// Whether opening the page now would offer a gift.
  static bool HasGiftWaiting();

  /// Shown for a moment after a claim.
  Ref<Node> Success;
  /// The look of the button that can be claimed now, and of the others.
  Color Sign, noSign;

  /// Claims day `i`, counted from 1.
  void Register(int i);

 protected:
  void OnStart() override;

 private:
  void ShowDays();
};

void BuildRegisterPage(Node& root);

}  // namespace dozen
