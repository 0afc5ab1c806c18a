// A game's own balance, apart from the shared wallet. `CurrencyOptions` says where it is kept.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace dozen::kit {

namespace CurrencyController {

int GetBalance();
/// Tells no listener.
void SetBalance(int value);
void CreditBalance(int value);
/// False, with nothing changed, when the balance is below `value`.
bool DebitBalance(int value);

Signal<>& onBalanceChanged();
/// With the amount that was credited.
Signal<int>& onBallanceIncreased();

}  // namespace CurrencyController

/// Keeps its node's label showing that balance.
class CurrencyBallance : public Component {
 protected:
  void OnStart() override;

 private:
  void ShowBalance();
};

}  // namespace dozen::kit
