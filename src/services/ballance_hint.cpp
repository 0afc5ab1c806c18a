/*
 * Polls the wallet on each update and rewrites the label only when the balance has changed.
 */
#include "services/ballance_hint.h"

#include "services/config.h"
#include "style/displays.h"
#include "style/effects.h"

namespace dozen {

void BallanceHint::OnUpdate() {
  const int coins = Config::SharedConfig().MyCoin();
  if (shown_ == coins) return;
  // Empty only before the first number, which therefore appears without a bump.
  if (shown_) style::Bump(CoinLabel->node());
  shown_ = coins;
  CoinLabel->SetNumber(coins);
}

Text& CoinCounter(Node& node) {
  Text& label = style::Counter(node, "Pictures/coin");
  node.Add<BallanceHint>().CoinLabel = label;
  return label;
}

}  // namespace dozen
