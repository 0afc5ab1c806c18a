// The prompt that asks for a rating and pays for it.
#pragma once

#include "services/page.h"

namespace dozen {

class GameRate : public Page {
 public:
  static constexpr int kReward = 500;

  /// The yes button.
  void GoodRate();
  /// Records the rating, pays the reward and has the host open its rating page.
  void GoRate();
  /// The no button.
  void CancleRate();

 protected:
  void OnBackKey() override { CancleRate(); }
};

/// Call it as a level starts. From `level` 6 on, one time in ten, it opens the prompt as "RateIt" under
/// `parent` and returns it; never for a player who has rated.
Node* OfferRating(int level, Node* parent = nullptr);

void BuildRatePrompt(Node& root);

}  // namespace dozen
