/*
 * Keeps one integer balance in the plain or the encrypted preferences, as the options say. Changes
 * go through `Store`, which saves at once; credits and debits then signal, and labels read the
 * balance afresh.
 */
#include "kit/currency.h"

#include "engine/device.h"
#include "engine/graphics/text.h"
#include "engine/statics.h"
#include "kit/options.h"
#include "services/config.h"

namespace dozen::kit {
namespace CurrencyController {
namespace {

struct Events {
  Signal<> changed;
  Signal<int> increased;
};

void Store(int balance) {
  const CurrencyOptions& options = Options().currency;
  if (options.encrypted) {
    EncryptedPrefs().SetInt(options.key, balance);
  } else {
    Prefs().SetInt(options.key, balance);
  }
  Prefs().Save();
}

}  // namespace

int GetBalance() {
  const CurrencyOptions& options = Options().currency;
  // A balance never stored reads as `initial`.
  return options.encrypted ? EncryptedPrefs().GetInt(options.key, options.initial)
                           : Prefs().GetInt(options.key, options.initial);
}

void SetBalance(int value) {
  // With a balance of 50, `SetBalance(20)` stores 70 if the option is set, otherwise 20.
  Store(Options().currency.setBalanceAdds ? SaturatingAdd(GetBalance(), value) : value);
}

void CreditBalance(int value) {
  // Stops at the integer limit instead of wrapping round. Storing comes before the signals, so
  // listeners read the new balance.
  Store(SaturatingAdd(GetBalance(), value));
  onBalanceChanged().Emit();
  onBallanceIncreased().Emit(value);
}

bool DebitBalance(int value) {
  // The exact amount is enough: 30 from 30 leaves 0, while 31 is refused.
  if (GetBalance() < value) return false;
  Store(SaturatingAdd(GetBalance(), -value));
  onBalanceChanged().Emit();
  return true;
}

Signal<>& onBalanceChanged() { return Static<Events>().changed; }
Signal<int>& onBallanceIncreased() { return Static<Events>().increased; }

}  // namespace CurrencyController

void CurrencyBallance::OnStart() {
  ShowBalance();
  CurrencyController::onBalanceChanged().Connect(*this, &CurrencyBallance::ShowBalance);
}

void CurrencyBallance::ShowBalance() { node().Get<Text>().SetNumber(CurrencyController::GetBalance()); }

}  // namespace dozen::kit
