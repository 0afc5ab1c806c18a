// The free hints that several games share, and paying for a hint.
#pragma once

#include <functional>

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

/// Tells the player how to earn coins. Says nothing where coins can be bought.
void ShowCoinShortageTip();

}  // namespace dozen
