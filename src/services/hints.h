// The free hints that several games share, and paying for a hint.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

namespace dozen {

namespace Hints {

inline constexpr const char* kKey = "prompt";
/// In coins.
inline constexpr int kPrice = 388;

int Count();
void SetCount(int count);
void Add(int amount);

}  // namespace Hints

enum class HintPayment { FreeHint, Coins, NothingToShow, TooFewCoins };

/// Calls `giveHint` if the player has a free hint or the coins for one, and charges when it returns true.
/// A player who has neither gets the coin-shortage tip.
HintPayment PayForHint(const std::function<bool()>& giveHint);

/// The hints bought on one visit of a level, in a game that shows them for that visit alone. Leaving the
/// level ends the visit and forgets them; a visit that a kill cut short goes on when the level opens next.
class VisitHints : public Component {
 public:
  /// `key` is the game's own; `level` names the level of this visit.
  void Begin(std::string key, std::string level);
  /// Those bought on the visit that this one goes on from, too.
  int Bought() const { return bought_; }
  /// In the frame in which the hint is paid for.
  void Buy();
  /// The level is left. Its node's end does the same.
  void End();

 protected:
  void OnDestroy() override { End(); }

 private:
  std::string key_, level_;
  int bought_ = 0;
};

/// Tells the player how to earn coins. Says nothing where coins can be bought.
void ShowCoinShortageTip();

}  // namespace dozen
