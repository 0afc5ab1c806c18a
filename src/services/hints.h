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
/// level ends the visit and forgets them; a visit that a kill cut short goes on when that level opens next.
/// Each level keeps its own record, so that visits of other levels meanwhile leave it alone.
class VisitHints : public Component {
 public:
  /// `key` is the game's own; `level` names the level of this visit, with its mode where the game has modes.
  void Begin(std::string key, std::string level);
  /// Those bought on the visit that this one goes on from, too.
  int Bought() const { return bought_; }
  /// What the last of them showed, as `Buy` was told; empty when nothing was told.
  const std::string& Shown() const { return shown_; }
  /// In the frame in which the hint is paid for. `shown` is what it shows, for a game whose hint depends on
  /// how the board stood: a space-free text of its own.
  void Buy(std::string shown = {});
  /// The level is left. Its node's end does the same.
  void End();

 protected:
  void OnDestroy() override { End(); }

 private:
  std::string StoredKey() const;

  std::string key_, level_, shown_;
  int bought_ = 0;
};

/// Tells the player how to earn coins. Says nothing where coins can be bought.
void ShowCoinShortageTip();

}  // namespace dozen
